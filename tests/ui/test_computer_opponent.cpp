// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent on the real window: the box, the pause, the ignored
// clicks and keys, cancelling, the rounds it never opens, a win it takes,
// the count a save records and a broken "o.jpg".
#include "game/computer_levels.h"
#include "platform/pictures/jpeg_picture.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QElapsedTimer>

namespace {

// Long enough for the longest pause, with room for a slow (sanitizer) build.
constexpr int replyTimeoutMs = 5000;
constexpr int longestPauseMs = 800;

// A play folder and the window with the computer playing O, switched on
// the way a player does: Alt+D; at its unbeatable level, whose replies are
// known (the levels have their own tests).
struct ComputerFixture {
    // Members are built in the order declared, so the play folder and the scripted desktop exist
    // before the window is made, and the window is destroyed first.
    PlayFolder folder;
    ScriptedDesktop desktop;
    FormDriver window;

    ComputerFixture()
    {
        window.pressKey(Qt::Key_D, Qt::AltModifier); // an accelerator clicks after a short flash
        // A failed QVERIFY would only return from the constructor and leave a half-built fixture,
        // so qFatal stops the run. The wait is needed because the accelerator checks the box only
        // after its flash.
        if (!QTest::qWaitFor([this] { return window->chkComputer->isChecked(); }))
            qFatal("Alt+D did not check the box");
        // The cast assumes the Level values follow the drop-down's item order (Makkelijk, Gewoon,
        // Onverslaanbaar) that the level test checks.
        window->cmbLevel->setCurrentIndex(int(game::Level::Unbeatable));
    }

    // X's click, then the computer's reply.
    bool playAndWaitForReply(int cell)
    {
        // Counts the empty squares before X's click. The reply is done once X and O have both
        // added a mark (for example 9 dots become 7), or once the board is back to all dots
        // because O's move won and the round was reset.
        const int marks = FormDriver::board().count(QLatin1Char('.'));
        window.clickSquare(cell);
        // Returns false after replyTimeoutMs instead of failing, so each caller wraps it in
        // QVERIFY.
        return QTest::qWaitFor([&] {
            return !window->computerIsThinking()
                   && (FormDriver::board().count(QLatin1Char('.')) <= marks - 2 || FormDriver::board() == ".........");
        }, replyTimeoutMs);
    }
};

} // namespace

// Every slot builds its own play folder, desktop and window, so no state carries from one test to
// the next. Each slot whose name ends in _data supplies the rows for the slot of the same name.
class TestComputerOpponent : public QObject {
    Q_OBJECT

private slots:
    void theBoxStartsUncheckedAndAltDOrDAloneFromAButtonToggleIt()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QVERIFY(!window->chkComputer->isChecked());
        // Pins the box at x 760, y 368, 201 wide and 21 high, so the layout keeps it in place.
        QCOMPARE(window->chkComputer->geometry(), QRect(760, 368, 201, 21));
        window.pressKey(Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(window->chkComputer->isChecked());
        QCOMPARE(QApplication::focusWidget(), window->chkComputer); // a screen reader hears it
        window->Button1->setFocus();
        // Unlike Alt+D, the bare letter from a button is checked without waiting, so it toggles
        // the box at once.
        window.pressKey(Qt::Key_D);
        QVERIFY(!window->chkComputer->isChecked());
        window.click(window->chkComputer);
        QVERIFY(window->chkComputer->isChecked());
        QCOMPARE(QApplication::focusWidget(), window->Button1); // a click leaves the focus
    }

    void oMovesAfterAPauseThroughTheClickPathAndTheBoardWaitsMeanwhile()
    {
        ComputerFixture f;
        f.window.clickSquare(1);
        QVERIFY(f.window->computerIsThinking());
        // The pause is drawn from 400 to 800 ms, and the check reads the value in force for this
        // reply.
        QVERIFY(f.window->computerPauseMs() >= 400 && f.window->computerPauseMs() <= longestPauseMs);
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));

        // Not the player's turn: clicks and digits are ignored.
        f.window.clickSquare(2);
        // Both the top-row digit and the keypad digit normally play a square, so both are tried
        // while O is to move.
        f.window.pressKey(Qt::Key_3);
        f.window.pressKey(Qt::Key_9, Qt::KeypadModifier);
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));

        // Against a corner the only sound reply is the centre.
        QTRY_COMPARE_WITH_TIMEOUT(FormDriver::board(), QStringLiteral("x...o...."), replyTimeoutMs);
        QVERIFY(!f.window->computerIsThinking());
        QCOMPARE(f.window->lastAnnouncement(), QStringLiteral("Vak 5, O")); // what screen readers hear
        // Once O has moved, XTurn reads "1" again. The round-start checks below expect the same
        // value.
        QCOMPARE(XTurn, "1");
        // The English window test names Image2 "Mickey's turn" and Image1 "Donald's turn", so
        // these two checks show that it is X's turn.
        QVERIFY(f.window->Image2->isVisible());
        QVERIFY(!f.window->Image1->isVisible());
        QVERIFY(f.window.square(5)->transparent());
        // Compares the centre pixel: (40, 40) is the middle of an 81 by 81 square. The reference
        // is o.jpg loaded at that size.
        QCOMPARE(f.window.cellPicture(5)->picture().pixelColor(40, 40),
                 platform::jpeg::loadTopLeft(QStringLiteral("o.jpg"), QSize(81, 81)).pixelColor(40, 40));

        // The player's turn again.
        f.window.clickSquare(2);
        // X's click lands at once. O then has to block the 1-2-3 row on square 3.
        QCOMPARE(FormDriver::board(), QStringLiteral("xx..o...."));
        QTRY_COMPARE_WITH_TIMEOUT(FormDriver::board(), QStringLiteral("xxo.o...."), replyTimeoutMs);
        // The whole exchange raised no error dialog.
        QVERIFY(f.desktop.errors.isEmpty());
    }

    void uncheckingDuringThePauseGivesOBackToAPerson()
    {
        ComputerFixture f;
        f.window.clickSquare(1);
        QVERIFY(f.window->computerIsThinking());
        f.window.click(f.window->chkComputer);
        QVERIFY(!f.window->chkComputer->isChecked());
        // Unchecking stops the pending reply at once. The wait below outlasts the longest pause,
        // which shows that no late move arrives.
        QVERIFY(!f.window->computerIsThinking());
        QTest::qWait(longestPauseMs + 200);
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));
        f.window.clickSquare(2);
        // The click now puts an O, because O is to move and a person plays it again.
        QCOMPARE(FormDriver::board(), QStringLiteral("xo......."));
    }

    void checkingTheBoxWhileOIsToMoveLetsTheComputerMove()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The level is set before the box is checked, so the first reply is known.
        window->cmbLevel->setCurrentIndex(int(game::Level::Unbeatable)); // its reply is the centre
        window.clickSquare(9);
        // With the box still unchecked, nothing is pending after X's corner.
        QVERIFY(!window->computerIsThinking());
        window.pressKey(Qt::Key_D, Qt::AltModifier);
        // Checking the box while O is to move starts the pause, with no further click from the
        // player.
        QTRY_VERIFY(window->computerIsThinking());
        QTRY_COMPARE_WITH_TIMEOUT(FormDriver::board(), QStringLiteral("....o...x"), replyTimeoutMs);
    }

    void theComputerNeverOpensARound_data()
    {
        QTest::addColumn<QString>("howTheRoundStarts");
        // An empty string means nothing is done: the round is the one the window opened with.
        QTest::newRow("the window opens") << "";
        QTest::newRow("Ronde opnieuw spelen during the pause") << "R";
        QTest::newRow("Helemaal opnieuw beginnen during the pause") << "H";
        QTest::newRow("after the computer's win") << "won";
    }

    void theComputerNeverOpensARound()
    {
        QFETCH(QString, howTheRoundStarts);
        ComputerFixture f;
        if (howTheRoundStarts == QLatin1String("R") || howTheRoundStarts == QLatin1String("H")) {
            f.window.clickSquare(1);
            QVERIFY(f.window->computerIsThinking());
            if (howTheRoundStarts == QLatin1String("H"))
                f.desktop.answerPrompt(std::nullopt);
            f.window.pressKey(howTheRoundStarts == QLatin1String("R") ? Qt::Key_R : Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(FormDriver::board(), QStringLiteral("........."));
        } else if (howTheRoundStarts == QLatin1String("won")) {
            // X plays 1, 2 and 4. O answers 5 and 3, then wins on 7 through 3-5-7, after which the
            // board is reset.
            for (int cell : {1, 2, 4})
                QVERIFY(f.playAndWaitForReply(cell));
            QCOMPARE(f.desktop.messages, QStringList{QStringLiteral("Het spelletje is afgelopen, Donald Wint.")});
        }
        QVERIFY(!f.window->computerIsThinking());
        // Longer than the longest pause: if the computer had wrongly opened the new round, its O
        // would show by now.
        QTest::qWait(longestPauseMs + 200);
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        QCOMPARE(XTurn, "1");
    }

    void theComputerTakesTheWinItIsLeftAndItCounts()
    {
        ComputerFixture f;
        QString seen;
        // The hook records the board while the outcome message is open, before the reset clears
        // it.
        f.desktop.whileMessageOpen = [&](const QString &) { seen = FormDriver::board(); };
        // X opens in a corner (the centre follows), then lets O block on 3
        // and leaves 3-5-7 open.
        QVERIFY(f.playAndWaitForReply(1));
        QCOMPARE(FormDriver::board(), QStringLiteral("x...o...."));
        QVERIFY(f.playAndWaitForReply(2));
        QCOMPARE(FormDriver::board(), QStringLiteral("xxo.o...."));
        QVERIFY(f.playAndWaitForReply(4));
        // O's winning mark on 7 is on the board while the message shows.
        QCOMPARE(seen, QStringLiteral("xxoxo.o.."));
        QCOMPARE(f.desktop.messages, QStringList{QStringLiteral("Het spelletje is afgelopen, Donald Wint.")});
        QCOMPARE(f.window->spinedit2->value(), 1);
        QCOMPARE(f.window->Label5->caption(), QStringLiteral("1"));
        // Only the O side's counters, spinedit2 and Label5, go to 1. SpinEdit1 stays at 0.
        QCOMPARE(f.window->SpinEdit1->value(), 0);
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
    }

    void aSaveRecordsThePlayersOwnCountWhileTheComputerPlays_data()
    {
        QTest::addColumn<bool>("computerPlays");
        QTest::addColumn<QByteArray>("firstLine");
        // X lost the only game, so Mickey's count is 0. The other row saves the higher count,
        // Donald's 1.
        QTest::newRow("against the computer: Mickey's count") << true << QByteArray("Anna 0");
        QTest::newRow("two players: the better count") << false << QByteArray("Anna 1");
    }

    void aSaveRecordsThePlayersOwnCountWhileTheComputerPlays()
    {
        QFETCH(bool, computerPlays);
        QFETCH(QByteArray, firstLine);
        ComputerFixture f;
        for (int cell : {1, 2, 4})
            QVERIFY(f.playAndWaitForReply(cell));
        QCOMPARE(f.window->spinedit2->value(), 1);
        // The box is unchecked only after the win, so both rows save the same counts and differ
        // only in the mode.
        if (!computerPlays) {
            f.window.pressKey(Qt::Key_D, Qt::AltModifier);
            QTRY_VERIFY(!f.window->chkComputer->isChecked());
        }
        // Queues the name before Alt+S opens the name prompt. One recorded termination means the
        // window ended the program.
        f.desktop.answerPrompt(QStringLiteral("Anna"));
        f.window.pressKey(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(f.desktop.terminations, 1);
        // Only the first line of the saved file is compared, cut at the carriage return.
        QCOMPARE(f.folder.read(QStringLiteral("highscores.txt")).split('\r').first(), firstLine);
    }

    // While the computer plays O, a player never does: after its move failed
    // (a broken "o.jpg"), the player's next click, digit or key on the board
    // makes the computer try again, a pause later.
    void aFailedMoveOfTheComputerIsTriedAgainWhenThePlayerActsNeverPlayedByThePlayer_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<bool>("pictureMended");
        // Each way of acting is tried both with o.jpg restored and with it still broken: six rows
        // in all.
        for (const char *act : {"click", "digit", "Space on the board"}) {
            QTest::addRow("%s, the picture mended", act) << QString::fromLatin1(act) << true;
            QTest::addRow("%s, the picture still broken", act) << QString::fromLatin1(act) << false;
        }
    }

    void aFailedMoveOfTheComputerIsTriedAgainWhenThePlayerActsNeverPlayedByThePlayer()
    {
        QFETCH(QString, act);
        QFETCH(bool, pictureMended);
        ComputerFixture f;
        // The bytes written are not a JPEG, so loading the O picture fails when the computer
        // moves.
        f.folder.write(QStringLiteral("o.jpg"), "geen plaatje");
        f.window.clickSquare(1);
        QTRY_COMPARE_WITH_TIMEOUT(f.desktop.errors.size(), 1, replyTimeoutMs);
        QCOMPARE(f.desktop.errors.first(), QStringLiteral("JPEG error #53."));
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));
        QVERIFY(!f.window->computerIsThinking());
        // Waits out the longest pause. The error count stays 1, showing that the computer does not
        // retry by itself.
        QTest::qWait(longestPauseMs + 200);
        QCOMPARE(f.desktop.errors.size(), 1); // no second try by itself

        if (pictureMended)
            f.folder.copyAsset(QStringLiteral("pictures/o.jpg"), QStringLiteral("o.jpg"));
        if (act == QLatin1String("click")) {
            f.window.clickSquare(7);
        } else if (act == QLatin1String("digit")) {
            f.window.pressKey(Qt::Key_7);
        } else {
            // From Highscore, Tab and Down move the focus through the window, and Space presses
            // the square that has the focus.
            f.window->Highscore->setFocus();
            f.window.pressKey(Qt::Key_Tab);
            f.window.pressKey(Qt::Key_Down);
            f.window.pressKey(Qt::Key_Space);
        }
        // Whatever the act, no mark is added for the player. The act only starts the computer's
        // next try.
        QCOMPARE(FormDriver::board(), QStringLiteral("x........")); // no O of the player's
        QVERIFY(f.window->computerIsThinking());
        if (pictureMended) {
            // Against a corner the only sound reply is the centre.
            QTRY_COMPARE_WITH_TIMEOUT(FormDriver::board(), QStringLiteral("x...o...."), replyTimeoutMs);
            QCOMPARE(f.desktop.errors.size(), 1);
            QCOMPARE(XTurn, "1");
        } else {
            // With the picture still broken, the retry fails in the same way and adds a second
            // error.
            QTRY_COMPARE_WITH_TIMEOUT(f.desktop.errors.size(), 2, replyTimeoutMs);
            QCOMPARE(f.desktop.errors.last(), QStringLiteral("JPEG error #53."));
            QCOMPARE(FormDriver::board(), QStringLiteral("x........"));
        }
    }

    void theComputerHoldsBackWhileThePromptIsOpenAndMovesAPauseAfter_data()
    {
        QTest::addColumn<Qt::Key>("command");
        QTest::addColumn<bool>("roundGoesOn");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("openMs"); // how long the prompt is open
        // The pause of 150 ms runs out while the prompt is open for 450 ms. In the next row the
        // 800 ms pause is still running when the prompt closes after 50 ms.
        QTest::newRow("stop playing, cancelled after the pause") << Qt::Key_S << true << 150 << 450;
        QTest::newRow("stop playing, cancelled while the pause still runs") << Qt::Key_S << true << 800 << 50;
        QTest::newRow("start all over, cancelled") << Qt::Key_H << false << 150 << 450;
    }

    void theComputerHoldsBackWhileThePromptIsOpenAndMovesAPauseAfter()
    {
        QFETCH(Qt::Key, command);
        QFETCH(bool, roundGoesOn);
        QFETCH(int, pauseMs);
        QFETCH(int, openMs);
        ComputerFixture f;
        // Giving the same value as both bounds fixes the pause, so its timing can be checked.
        f.window->setComputerPauseRange(pauseMs, pauseMs);
        QString boardWhilePromptOpen;
        // Runs while the prompt is open: it waits openMs, then records the board, showing that O
        // has not moved during that time.
        f.desktop.whilePromptOpen = [&] {
            QTest::qWait(openMs);
            boardWhilePromptOpen = FormDriver::board();
        };
        f.desktop.answerPrompt(std::nullopt);

        f.window.clickSquare(5);
        f.window.pressKey(command, Qt::AltModifier);
        QTRY_COMPARE(f.desktop.prompts.size(), 1);
        QElapsedTimer sinceClosed;
        // Timed from the moment the prompt is recorded and closed.
        sinceClosed.start();

        QCOMPARE(boardWhilePromptOpen, QStringLiteral("....x...."));
        QVERIFY(f.desktop.messages.isEmpty());
        if (!roundGoesOn) {
            // Three pauses pass with no O, because cancelling start all over still clears the
            // board.
            QTest::qWait(3 * pauseMs);
            QCOMPARE(FormDriver::board(), QStringLiteral("........."));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(FormDriver::board().count(QLatin1Char('o')), 1, replyTimeoutMs);
        // O must come at least a full pause after the prompt closed, with 20 ms slack. In the
        // 800/50 row, a pause counted from the click would end about 750 ms after closing and fail
        // the check.
        QVERIFY2(sinceClosed.elapsed() >= pauseMs - 20, qPrintable(QString::number(sinceClosed.elapsed())));
        QVERIFY(f.desktop.errors.isEmpty());
    }

    void theLevelStartsNormalAndTheKeysReachAndChooseIt()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The label and the drop-down sit side by side at y 398 and 396, to the right of x 760.
        QCOMPARE(window->lblLevel->geometry(), QRect(760, 398, 57, 17));
        QCOMPARE(window->cmbLevel->geometry(), QRect(820, 396, 141, 21));
        QCOMPARE(window->lblLevel->text(), QStringLiteral("&Niveau:"));
        QStringList items;
        for (int i = 0; i < window->cmbLevel->count(); ++i)
            items << window->cmbLevel->itemText(i);
        QCOMPARE(items, (QStringList{"Makkelijk", "Gewoon", "Onverslaanbaar"}));
        QCOMPARE(window->cmbLevel->currentText(), QStringLiteral("Gewoon"));
        QVERIFY(window->cmbLevel->isEnabled() && !window->chkComputer->isChecked());
        // Readers name a drop-down by the label that names it (Qt on Linux
        // gives the drop-down's own name as its text).
        QAccessibleInterface *level = QAccessible::queryAccessibleInterface(window->cmbLevel);
        // Asks which accessible object labels the drop-down. It must be the label, whose name is
        // the text without the ampersand.
        const auto labels = level->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Niveau:"));
        QCOMPARE(level->text(QAccessible::Value), QStringLiteral("Gewoon"));

        window.pressKey(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window->cmbLevel);
        // Each step starts from the previous choice. Down from Gewoon gives Onverslaanbaar, Home
        // gives Makkelijk, End gives Onverslaanbaar, and Up gives Gewoon again.
        const QList<QPair<Qt::Key, QString>> steps = {{Qt::Key_Down, "Onverslaanbaar"}, {Qt::Key_Home, "Makkelijk"},
                                                      {Qt::Key_End, "Onverslaanbaar"}, {Qt::Key_Up, "Gewoon"}};
        for (const auto &[key, chosen] : steps) {
            window.pressKey(key);
            QCOMPARE(window->cmbLevel->currentText(), chosen);
            // Readers hear a level chosen by keys, and find it in the description.
            QCOMPARE(window->lastAnnouncement(), chosen);
            QCOMPARE(level->text(QAccessible::Description), chosen);
        }
        window->Button1->setFocus();
        // The bare N from a button moves the focus without changing the level.
        window.pressKey(Qt::Key_N); // the letter alone, from a button
        QCOMPARE(QApplication::focusWidget(), window->cmbLevel);
        QCOMPARE(window->cmbLevel->currentText(), QStringLiteral("Gewoon"));
    }

    void theMouseChoosesALevel()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.click(window->cmbLevel);
        QAbstractItemView *list = window->cmbLevel->view();
        QTRY_VERIFY(list->isVisible());
        QTest::qWait(QApplication::doubleClickInterval() + 100); // a release this soon only ends the opening click
        // Row 0 is Makkelijk, the first item.
        const QRect easy = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, easy.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(window->cmbLevel->currentText(), QStringLiteral("Makkelijk"));
    }

    void theDigitsPlayWhileTheLevelHasTheFocusButNotIntoItsOpenList_data()
    {
        QTest::addColumn<int>("digit");
        for (int digit = 1; digit <= 9; ++digit)
            QTest::addRow("%d", digit) << digit;
    }

    void theDigitsPlayWhileTheLevelHasTheFocusButNotIntoItsOpenList()
    {
        QFETCH(int, digit);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.pressKey(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window->cmbLevel);
        // The Qt codes for the digit keys are consecutive, so Key_0 + 3 is Key_3. The played
        // square goes to index digit - 1 of the board string.
        window.pressKey(Qt::Key(Qt::Key_0 + digit));
        QString played(9, QLatin1Char('.'));
        played[digit - 1] = QLatin1Char('x');
        QCOMPARE(FormDriver::board(), played);
        QCOMPARE(window->cmbLevel->currentText(), QStringLiteral("Gewoon"));
        window->cmbLevel->showPopup();
        QTRY_VERIFY(window->cmbLevel->view()->isVisible());
        // digit % 9 + 1 names another square: 9 gives 1, 3 gives 4. An empty square played from
        // the open list would show on the board.
        QTest::keyClick(window->cmbLevel->view(), Qt::Key(Qt::Key_0 + (digit % 9) + 1));
        QCOMPARE(FormDriver::board(), played);
        window->cmbLevel->hidePopup();
    }

    void aLevelChosenDuringThePauseCountsForTheMoveAboutToBeMade()
    {
        // After X's corner only the centre keeps O from losing: the
        // unbeatable level always takes it; the easy one would rarely.
        ComputerFixture f;
        // Four rounds make it unlikely that the easy level lands on the centre each time by
        // chance.
        for (int round = 0; round < 4; ++round) {
            f.window->cmbLevel->setCurrentIndex(int(game::Level::Easy));
            f.window.clickSquare(1);
            QVERIFY(f.window->computerIsThinking());
            // The level changes while the pause for the reply is still running.
            f.window->cmbLevel->setCurrentIndex(int(game::Level::Unbeatable));
            QTRY_VERIFY_WITH_TIMEOUT(!f.window->computerIsThinking(), replyTimeoutMs);
            QCOMPARE(FormDriver::board(), QStringLiteral("x...o...."));
            // Alt+R clears the round, so each pass starts from an empty board.
            f.window.pressKey(Qt::Key_R, Qt::AltModifier);
            QTRY_COMPARE(FormDriver::board(), QStringLiteral("........."));
        }
    }
};

BKE_TEST_MAIN(TestComputerOpponent)
#include "test_computer_opponent.moc"
