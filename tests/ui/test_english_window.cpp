// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window with the English translation installed, as an English desktop
// gets it, and with the C locale, which keeps the game's own Dutch: the
// captions, the accelerators, the outcomes, the name prompt and what screen
// readers are told.
#include "platform/desktop/translation.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"
#include "platform/controls/accelerator.h"

#include <QAccessible>

namespace {

// A single folder to look for translations in, given at build time.
const QStringList translations{QStringLiteral(BKE_TRANSLATIONS_DIR)};

// The name a screen reader announces for the control.
QString nameOf(QObject *control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); }

} // namespace

class TestEnglishWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test: "en-US" must install the English translation, reported as "en".
    void init() { QCOMPARE(platform::installTranslation({QStringLiteral("en-US")}, translations), QStringLiteral("en")); }
    // Runs after every test and puts back the C locale, so each test starts from the Dutch texts.
    void cleanup() { platform::installTranslation({QStringLiteral("C")}, translations); }

    void theCaptionsAreEnglishFitTheirControlsAndKeepTheirPlaces()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The title joins the name and the credit with 18 spaces between them.
        QCOMPARE(window->windowTitle(), QStringLiteral("Noughts and Crosses") + QString(18, QLatin1Char(' '))
                                            + QStringLiteral("by the cheesemakers of 2026"));
        QCOMPARE(window->Label1->caption(), QStringLiteral("Noughts and Crosses"));
        QCOMPARE(window->Label6->caption(), QStringLiteral("High scores"));
        QCOMPARE(window->Label2->caption(), QStringLiteral("X Mickey:"));
        QCOMPARE(window->lblLevel->text(), QStringLiteral("&Level:"));
        QCOMPARE(window->cmbLevel->currentText(), QStringLiteral("Normal"));
        QCOMPARE(window->cmbLevel->itemText(2), QStringLiteral("Unbeatable"));

        const QList<QPair<QAbstractButton *, QString>> buttons = {
            {window->Button1, "&Replay the round"}, {window->Button3, "Start all &over"},
            {window->Button2, "&Stop playing"}, {window->btnOpenFolder, "&Add music"},
            {window->chkComputer, "&Donald is the computer"}};
        // Starts with the level label's L, so no button may take that letter either.
        QSet<QChar> letters{platform::acceleratorOf(window->lblLevel->text())};
        for (const auto &[button, caption] : buttons) {
            QCOMPARE(button->text(), caption);
            const int width = button->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
            // Each caption, without its ampersand, must fit its button with 8 pixels to spare.
            QVERIFY2(width + 8 <= button->width(), qPrintable(caption));
            QVERIFY2(!letters.contains(platform::acceleratorOf(caption)), qPrintable(caption));
            // Once this loop ends, L, R, O, S, A and D have each been claimed once.
            letters.insert(platform::acceleratorOf(caption));
        }
        // Button1 keeps the position and size it has in Dutch.
        QCOMPARE(window->Button1->geometry(), QRect(760, 128, 201, 25));
    }

    void theAcceleratorsAreTheEnglishLetters()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.pressKey(Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window->cmbLevel);
        window.clickSquare(1);
        desktop.answerPrompt(std::nullopt);
        window.pressKey(Qt::Key_O, Qt::AltModifier); // start all over
        QTRY_COMPARE(desktop.prompts.size(), 1);
        // The desktop records the prompt's parts with '|' between them.
        QCOMPARE(desktop.prompts.first(), QStringLiteral("Save score|Fill in your name here!|"));
        QTRY_COMPARE(FormDriver::board(), QStringLiteral("........."));
    }

    void theOutcomesSpeakEnglish_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QString>("message");
        // Moves alternate, X first. In the second row X plays 1, 2 and 9 while O completes 4-5-6.
        QTest::newRow("Mickey wins") << QList<int>{1, 4, 2, 5, 3} << "The game is over, Mickey wins.";
        QTest::newRow("Donald wins") << QList<int>{1, 4, 2, 5, 9, 6} << "The game is over, Donald wins.";
        QTest::newRow("a draw") << QList<int>{1, 2, 3, 5, 4, 6, 8, 7, 9} << "The game is over, nobody has won.";
    }

    void theOutcomesSpeakEnglish()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QString, message);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        for (int cell : moves)
            window.clickSquare(cell);
        QCOMPARE(desktop.messages, QStringList{message});
    }

    void screenReadersHearEnglish()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QCOMPARE(nameOf(window.square(5)), QStringLiteral("Square 5, empty"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.square(5))->text(QAccessible::Description),
                 QStringLiteral("Mickey's turn"));
        QCOMPARE(nameOf(window->Label4), QStringLiteral("Mickey: 0 won"));
        QCOMPARE(nameOf(window->Image2), QStringLiteral("Mickey's turn"));
        window.clickSquare(5);
        QCOMPARE(nameOf(window.square(5)), QStringLiteral("Square 5, X"));
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Square 5, X"));
        QCOMPARE(nameOf(window->Image1), QStringLiteral("Donald's turn"));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(window->MP3Player);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Play"));
        // Child 0 of the media bar is Play and child 2 is Stop.
        QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("Stop"));
    }

    void theCLocaleKeepsTheGamesOwnDutch()
    {
        // The C locale installs nothing and returns an empty string.
        QCOMPARE(platform::installTranslation({QStringLiteral("C")}, translations), QString());
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Boter, kaas en eieren")));
        QCOMPARE(window->Button1->text(), QStringLiteral("&Ronde opnieuw spelen"));
        QCOMPARE(window->lblLevel->text(), QStringLiteral("&Niveau:"));
        QCOMPARE(nameOf(window.square(1)), QStringLiteral("Vak 1, leeg"));
        window.clickSquares({1, 4, 2, 5, 3});
        // X takes the top row with 1, 2 and 3, and the outcome message is in Dutch.
        QCOMPARE(desktop.messages, QStringList{QStringLiteral("Het spelletje is afgelopen, Mickey Wint.")});
    }
};

BKE_TEST_MAIN(TestEnglishWindow)
#include "test_english_window.moc"
