// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/modal_focus.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {

void keepKeyboardWithModalBoxes()
{
    static bool kept = false;
    if (kept)
        return;
    kept = true;
    // The desktop told the program which of its windows has the keyboard:
    // one that a box blocks hands it back to the box.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow *focused) {
        QWindow *modal = QGuiApplication::modalWindow();
        if (!focused || !modal || focused == modal || modal->isAncestorOf(focused))
            return;
        QTimer::singleShot(0, modal, [box = QPointer<QWindow>(modal)] {
            if (box && box->isVisible() && QGuiApplication::modalWindow() == box)
                box->requestActivate();
        });
    });
}

} // namespace platform
