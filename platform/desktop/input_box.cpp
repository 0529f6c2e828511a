// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/input_box.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace platform {

// edit_ is made in the initializer with the dialog as parent, so text() and edit() can always rely
// on it, and Qt deletes it with the dialog.
InputBoxDialog::InputBoxDialog(const QString &caption, const QString &prompt,
                               const QString &defaultText, QWidget *parent)
    : QDialog(parent), edit_(new QLineEdit(this))
{
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *label = new QLabel(prompt, this);
    label->setWordWrap(true);
    // PlainText makes a prompt that contains markup characters show literally instead of being
    // read as rich text.
    label->setTextFormat(Qt::PlainText);

    // With the buddy set, a mnemonic in the prompt (an '&' before a letter) moves the focus into
    // the edit.
    label->setBuddy(edit_); // the edit is named by the prompt
    edit_->setMaxLength(maxLength);
    // The default text is cut to maxLength before it is set, so a 300-character default starts the
    // edit with its first 255 characters, all of them selected.
    edit_->setText(defaultText.left(maxLength));
    edit_->selectAll();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // As the default button, OK is pressed by Enter even while the edit has focus. Escape reaches
    // reject through QDialog's own handling.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

QString InputBoxDialog::text() const { return edit_->text(); }

// Centring runs after the base showEvent, when the frame geometry is known. Without a primary
// screen the dialog stays where Qt placed it. Focus goes to the edit last, so typing replaces the
// selected default.
void InputBoxDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    edit_->setFocus();
}

} // namespace platform
