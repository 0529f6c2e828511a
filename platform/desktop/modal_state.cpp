// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/modal_state.h"

#include "platform/desktop/event_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace platform {
namespace {

// Drops what a modal box would keep from the windows behind it.
class PlayerInputFilter : public QObject {
protected:
    // Installed on the whole application, this filter eats input and Close events for every
    // object. ignore() on Close keeps a window that was asked to close open. Paint, timer and all
    // other events pass through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

ModalState &ModalState::instance()
{
    // A function-local static gives one state per process, built on first use, which
    // ModalLoopScope can count into.
    static ModalState state;
    return state;
}

void waitModally(int milliseconds)
{
    // Order matters: the scope marks the wait as modal before the loop runs, so
    // ModalState::isOpen() is true throughout. The filter is removed before the stack-held filter
    // is destroyed.
    ModalLoopScope modal;
    PlayerInputFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    QEventLoop loop;
    // The timer is bound to the loop, so its quit can only reach this loop. A wait of 0 ms returns
    // at the loop's first pass.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

} // namespace platform
