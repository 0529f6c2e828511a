// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/controls/media_player_bar.h"

#include <QString>

#include <functional>

// The message of the file error a step throws, or "<no error>".
QString inOutErrorOf(const std::function<void()> &step);

// The bar's enabled buttons as three letters: "P" Play, "A" Pause, "S" Stop,
// "-" for each disabled one; "P--" is Play alone.
QString enabledButtons(const platform::MediaPlayerBar &bar);
