// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/checks.h"

#include "platform/errors/exceptions.h"

// Runs the step; only an EInOutError is caught and turned into its message. Any other exception
// passes through to the caller.
QString inOutErrorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const platform::EInOutError &error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

QString enabledButtons(const platform::MediaPlayerBar &bar)
{
    using Bar = platform::MediaPlayerBar;
    QString text;
    // Play, Pause, Stop in that order, so "PA-" means Play and Pause enabled.
    for (auto [button, letter] : {std::pair{Bar::Play, 'P'}, {Bar::Pause, 'A'}, {Bar::Stop, 'S'}})
        text += bar.isButtonEnabled(button) ? QLatin1Char(letter) : QLatin1Char('-');
    return text;
}
