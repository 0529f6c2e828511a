// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {
namespace {

// Swallows the auto-repeated key events of Space, Return, Enter and Escape for every object in the
// application. It passes on each fresh press, each real release and every other event.
class RepeatedAnswerFilter : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // ShortcutOverride is caught as well, because it arrives before KeyPress; accepting it
        // keeps a repeated key from firing a shortcut, such as a default button.
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only repeats are dropped. A key's first press and its final release are not auto-repeat,
        // so one press still acts exactly once.
        if (!key->isAutoRepeat())
            return false;
        switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void actOnFreshPressesOnly()
{
    // The static pointer makes every call after the first do nothing. The filter is parented to
    // the application, which deletes it. A QCoreApplication must already exist, since instance()
    // is dereferenced.
    static RepeatedAnswerFilter *filter = nullptr;
    if (filter)
        return;
    filter = new RepeatedAnswerFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace platform
