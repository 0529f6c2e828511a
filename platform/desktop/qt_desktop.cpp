// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/qt_desktop.h"

#include "platform/desktop/input_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// Texts carry CR LF line breaks; Qt's label breaks on LF alone.
QString displayText(QString text)
{
    // Only CR LF pairs are replaced: "a\r\nb" becomes "a\nb", while a lone CR is left as it is.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The single OK button is both the default and the Escape button, so Enter and Esc both close the
// box. The box's parent is the active window, or none when none is active. exec() runs a nested
// loop until the box closes.
void runBox(QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, displayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void QtDesktop::showMessage(const QString &caption, const QString &text)
{
    // The message and error boxes differ only in their icon.
    runBox(QMessageBox::NoIcon, caption, text);
}

void QtDesktop::showError(const QString &caption, const QString &text)
{
    runBox(QMessageBox::Critical, caption, text);
}

// The edit starts with shownText, but Cancel or closing the box returns defaultText, whatever was
// typed. Only OK returns the edit's text.
QString QtDesktop::inputBox(const QString &caption, const QString &prompt,
                            const QString &defaultText, const QString &shownText)
{
    InputBoxDialog dialog(caption, prompt, shownText, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? dialog.text() : defaultText;
}

void QtDesktop::beep() { QApplication::beep(); }

void QtDesktop::terminate()
{
    // The call is queued, so quit runs only after the current handler has returned to the event
    // loop, and the caller continues first.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace platform
