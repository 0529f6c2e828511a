// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keyboard on the real window: its one stop in the tab chain,
// the arrows between the squares, Space and Enter, the digits, the focus a
// click leaves alone, the focus frame, and the computer's box in the chain.
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "platform/desktop/qt_desktop.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// The high-score list is the stop before the board.
void tabToTheBoard(FormDriver &window)
{
    window->Highscore->setFocus();
    window.pressKey(Qt::Key_Tab);
}

int focusedCell(FormDriver &window)
{
    for (int cell = 1; cell <= 9; ++cell)
        if (QApplication::focusWidget() == window.square(cell))
            return cell;
    return 0;
}

} // namespace

class TestBoardKeys : public QObject {
    Q_OBJECT

private slots:
    // From every square, each arrow: the square it leads to, row by row as
    // the board shows them (an arrow at an edge stays).
    void theArrowsMoveBetweenTheSquaresAndStopAtTheEdges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        const QList<QPair<const char *, QPair<int, QList<int>>>> arrows{
            {"Left", {Qt::Key_Left, {1, 1, 2, 4, 4, 5, 7, 7, 8}}},
            {"Right", {Qt::Key_Right, {2, 3, 3, 5, 6, 6, 8, 9, 9}}},
            {"Up", {Qt::Key_Up, {1, 2, 3, 1, 2, 3, 4, 5, 6}}},
            {"Down", {Qt::Key_Down, {4, 5, 6, 7, 8, 9, 7, 8, 9}}},
        };
        for (const auto &[name, arrow] : arrows)
            for (int from = 1; from <= 9; ++from)
                QTest::addRow("%s from %d", name, from) << from << arrow.first << arrow.second[from - 1];
    }

    void theArrowsMoveBetweenTheSquaresAndStopAtTheEdges()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        tabToTheBoard(window);
        window.pressKey(Qt::Key(Qt::Key_0 + from)); // plays the square and frames it
        QCOMPARE(focusedCell(window), from);
        const QString board = FormDriver::board();
        window.pressKey(Qt::Key(key));
        QCOMPARE(focusedCell(window), to);
        QCOMPARE(FormDriver::board(), board); // moving plays nothing
    }

    void theBoardIsOneStopThatRemembersItsSquare()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        tabToTheBoard(window);
        window.pressKey(Qt::Key_Right);
        window.pressKey(Qt::Key_Down);
        window.pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->chkComputer);
        window.pressKey(Qt::Key_Backtab);
        QCOMPARE(focusedCell(window), 5);
        window.pressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window->Highscore);

        // From the last square, as the board's stop, too.
        tabToTheBoard(window);
        window.pressKey(Qt::Key_Down);
        window.pressKey(Qt::Key_Down);
        window.pressKey(Qt::Key_Right);
        window.pressKey(Qt::Key_Right);
        QCOMPARE(focusedCell(window), 9);
        window.pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->chkComputer);
        window.pressKey(Qt::Key_Backtab);
        QCOMPARE(focusedCell(window), 9);
    }

    void spaceAndEnterPlayTheFocusedSquare_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void spaceAndEnterPlayTheFocusedSquare()
    {
        QFETCH(int, key);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        tabToTheBoard(window);
        window.pressKey(Qt::Key(key));
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));
        window.pressKey(Qt::Key(key)); // taken
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));
        window.pressKey(Qt::Key_Right);
        window.pressKey(Qt::Key(key));
        QCOMPARE(FormDriver::board(), QStringLiteral("xo......."));
        QCOMPARE(focusedCell(window), 2);
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Vak 2, O"));
    }

    // A key held at a round's end: its first press plays the winning square;
    // its repeats neither answer the box (a real Qt box here) nor play on in
    // the next round. Only a fresh press answers the box.
    void aHeldKeyNeverAnswersTheRoundsBoxNorPlaysIntoTheNextRound_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void aHeldKeyNeverAnswersTheRoundsBoxNorPlaysIntoTheNextRound()
    {
        QFETCH(int, key);
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        // What the system sends while a key is held: releases and presses marked as repeats.
        const auto repeat = [&](QWindow *window, int times) {
            for (int i = 0; i < times; ++i) {
                qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text, true);
                qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text, true);
                QTest::qWait(30);
            }
        };
        PlayFolder folder;
        platform::QtDesktop realDesktop;
        platform::installDesktop(&realDesktop);
        FormDriver window;
        window.clickSquares({1, 4, 2, 5}); // X needs square 3
        tabToTheBoard(window);
        window.pressKey(Qt::Key_Right);
        window.pressKey(Qt::Key_Right);
        QCOMPARE(focusedCell(window), 3);

        QString boxText;
        bool openAfterRepeats = false;
        QTimer::singleShot(300, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            boxText = static_cast<QMessageBox *>(box)->text();
            repeat(box->windowHandle(), 15);
            openAfterRepeats = QApplication::activeModalWidget() == box && box->isVisible();
            QTest::keyClick(box->windowHandle(), Qt::Key_Return); // a fresh press
        });
        QTimer::singleShot(5000, this, [] { // should a repeat have answered it after all
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, text, false);
        QCoreApplication::processEvents(); // the box opens and is answered in here
        repeat(window->windowHandle(), 15);  // still held, in the new round
        qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, text, false);

        QVERIFY2(boxText.contains(QLatin1String("Mickey")), qPrintable(boxText));
        QVERIFY(openAfterRepeats);
        QCOMPARE(window->SpinEdit1->value(), 1);
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        platform::installDesktop(nullptr);
    }

    void aDigitOnTheBoardTakesTheFocusToItsSquare()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.pressKey(Qt::Key_9); // from a button: the focus stays there
        QCOMPARE(QApplication::focusWidget(), window->Button1);
        tabToTheBoard(window);
        window.pressKey(Qt::Key_5);
        QCOMPARE(FormDriver::board(), QStringLiteral("....o...x"));
        QCOMPARE(focusedCell(window), 5);
        window.pressKey(Qt::Key_Tab);
        window.pressKey(Qt::Key_Backtab);
        QCOMPARE(focusedCell(window), 5);
    }

    void aClickOnASquareLeavesTheFocusWhereItWas()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.clickSquare(5);
        QCOMPARE(QApplication::focusWidget(), window->Button1);
        tabToTheBoard(window);
        window.clickSquare(9);
        QCOMPARE(focusedCell(window), 1);
        QCOMPARE(FormDriver::board(), QStringLiteral("....x...o"));
    }

    void theFocusedSquareShowsAThinFrameAndKeepsItsColour()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        const QImage before = window.square(1)->grab().toImage();
        tabToTheBoard(window);
        const QImage framed = window.square(1)->grab().toImage();
        QVERIFY(before != framed);
        const QRect inside = framed.rect().adjusted(3, 3, -3, -3);
        for (int y = inside.top(); y <= inside.bottom(); y += 5)
            for (int x = inside.left(); x <= inside.right(); x += 5)
                QCOMPARE(framed.pixelColor(x, y), before.pixelColor(x, y));
        window.pressKey(Qt::Key_Tab);
        QCOMPARE(window.square(1)->grab().toImage(), before);
    }

    void altDTakesTheFocusToTheComputersBoxAndAClickDoesNot()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.click(window->chkComputer);
        QVERIFY(window->chkComputer->isChecked());
        QCOMPARE(QApplication::focusWidget(), window->Button1);
        window.pressKey(Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(!window->chkComputer->isChecked());
        QCOMPARE(QApplication::focusWidget(), window->chkComputer);
        window.pressKey(Qt::Key_Space);
        QTRY_VERIFY(window->chkComputer->isChecked());
    }
};

BKE_TEST_MAIN(TestBoardKeys)
#include "test_board_keys.moc"
