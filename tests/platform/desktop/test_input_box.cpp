// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real name prompt: its length limit and its keys.
#include "platform/desktop/input_box.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QLineEdit>

class TestInputBox : public QObject {
    Q_OBJECT

private slots:
    // Typing 300 characters leaves 255 in the edit, so the prompt caps the name at 255 characters.
    // Return accepts the dialog and Escape rejects it, even after text has been typed. The first
    // constructor argument becomes the window title.
    void theNamePromptTakesAtMost255CharactersAndEnterOrEscape()
    {
        platform::InputBoxDialog dialog(QStringLiteral("Score opslaan"), QStringLiteral("Vul je naam hier in!"), {});
        dialog.show();
        // Key clicks only reach the edit once the dialog is the active window, so the test waits
        // for that before typing.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.edit(), QString(300, QLatin1Char('n')));
        QCOMPARE(dialog.text().size(), 255);
        QTest::keyClick(dialog.edit(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // A second dialog is used because the first one has already been closed by its Return.
        platform::InputBoxDialog cancelled(QStringLiteral("Score opslaan"), QStringLiteral("Vul je naam hier in!"), {});
        cancelled.show();
        QVERIFY(QTest::qWaitForWindowActive(&cancelled));
        QTest::keyClicks(cancelled.edit(), QStringLiteral("Anna"));
        QTest::keyClick(cancelled.edit(), Qt::Key_Escape);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(cancelled.windowTitle(), QStringLiteral("Score opslaan"));
    }

    // The second argument is the prompt, and it becomes the edit's accessible name. The third
    // argument is the text the edit starts with. Neither of these needs the dialog to be shown.
    void theNameBoxIsNamedByThePromptAndShowsTheGivenText()
    {
        platform::InputBoxDialog dialog(QStringLiteral("Score opslaan"), QStringLiteral("Vul je naam hier in!"),
                                        QStringLiteral("Anna"));
        QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(dialog.edit());
        QVERIFY(edit);
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Vul je naam hier in!"));
        QCOMPARE(dialog.text(), QStringLiteral("Anna"));
    }
};

BKE_TEST_MAIN(TestInputBox)
#include "test_input_box.moc"
