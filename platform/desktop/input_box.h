// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLineEdit;

namespace platform {

// The modal name prompt: a word-wrapped prompt, one edit line of at most 255
// characters that starts with the default text selected, "OK" (Enter) and
// "Cancel" (Esc). It opens centred on the screen.
class InputBoxDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int maxLength = 255;

    InputBoxDialog(const QString &caption, const QString &prompt, const QString &defaultText,
                   QWidget *parent = nullptr);
    QString text() const;
    QLineEdit *edit() const { return edit_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *edit_;
};

} // namespace platform
