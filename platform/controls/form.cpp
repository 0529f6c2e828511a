// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/form.h"

#include "platform/controls/buddy_label.h"

#include "platform/controls/accelerator.h"
#include "platform/controls/button.h"
#include "platform/controls/media_player_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

// The scroll area owns the client. setWidgetResizable lets it grow with the window, while the
// minimum size from setClientExtent brings scroll bars when the window is smaller.
Form::Form(QWidget *parent) : QScrollArea(parent), client_(new FormClient(this))
{
    setWidget(client_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
}

QWidget *Form::client() const { return client_; }

void Form::setClientExtent(QSize extent) { client_->setMinimumSize(extent); }

void Form::setColor(const QColor &color)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
    // Without autoFillBackground the client would not paint its palette's Window colour.
    client_->setAutoFillBackground(true);
}

bool Form::event(QEvent *event)
{
    // activated_ stays set for the form's life, so later activations fire nothing.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        fire(onActivate);
    }
    return QScrollArea::event(event);
}

bool Form::takeDigitKey(QKeyEvent *event)
{
    // Shift may take part: some layouts shift their digits, and Shift turns
    // the keypad's arrows into digits while Num Lock is off.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Only digits 1 to 9 with no Ctrl, Alt or Meta, and only with a handler set. For example,
    // Shift and the keypad's End key with Num Lock off arrives as Key_1 and gives digit 1.
    if (!onDigitKey || modifiers != Qt::NoModifier || event->key() < Qt::Key_1 || event->key() > Qt::Key_9)
        return false;
    const int digit = event->key() - Qt::Key_0;
    fire([this, digit] { onDigitKey(digit); });
    return true;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // With no control focused, the keys come to the window itself.
    if (!takeDigitKey(event))
        QScrollArea::keyPressEvent(event);
}

FormClient::FormClient(Form *form) : QWidget(form), form_(form) {}

void FormClient::mousePressEvent(QMouseEvent *event) { clicks_.press(event); }

void FormClient::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left press and a left release inside the client's rectangle count, and the tracker
    // clears on every release.
    if (clicks_.release(event, rect()))
        fire(form_->onClick);
}

void FormClient::mouseDoubleClickEvent(QMouseEvent *) { clicks_.doubleClick(); }

void FormClient::keyPressEvent(QKeyEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    // Letters act as accelerators without Alt only while a push button or the media-player bar has
    // the focus, so controls that take typed letters keep them.
    const bool buttonLike = qobject_cast<Button *>(focus) || qobject_cast<MediaPlayerBar *>(focus);
    const QString key = event->text();
    if (buttonLike && event->modifiers() == Qt::NoModifier && key.size() == 1 && key[0].isLetter()) {
        for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
            // The first visible, enabled button whose accelerator matches wins, compared in upper
            // case: with the caption "&Nieuw", the key n clicks it.
            if (button->isVisible() && button->isEnabled() && acceleratorOf(button->text()) == key[0].toUpper()) {
                button->click();
                return;
            }
        }
        // A caption's letter goes to the control it names, as Alt and the letter do.
        for (BuddyLabel *label : findChildren<BuddyLabel *>()) {
            // Buttons are searched before captions, so a letter that a button and a caption share
            // goes to the button.
            QWidget *named = label->buddy();
            if (named && named->isVisible() && named->isEnabled() && acceleratorOf(label->text()) == key[0].toUpper()) {
                named->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    }
    // Any other key, a letter with no match included, is tried as a digit and otherwise left to
    // QWidget.
    if (!form_->takeDigitKey(event))
        QWidget::keyPressEvent(event);
}

} // namespace platform
