// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/desktop.h"

namespace platform {

// The desktop services on real Qt dialogs and the real message loop.
class QtDesktop : public Desktop {
public:
    void showMessage(const QString &caption, const QString &text) override;
    void showError(const QString &caption, const QString &text) override;
    QString inputBox(const QString &caption, const QString &prompt,
                     const QString &defaultText, const QString &shownText) override;
    void beep() override;
    void terminate() override;
};

} // namespace platform
