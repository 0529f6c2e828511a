// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keyboard on the real window: its one stop in the tab chain,
// the arrows between the squares, Space and Enter, the digits, the focus a
// click leaves alone, the focus frame, and the computer's box in the chain.
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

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
    void theArrowsMoveBetweenTheSquaresAndStopAtTheEdges_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("cell");
        QTest::newRow("right twice") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("right past the edge") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 7;
        QTest::newRow("down past the edge") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 7;
        QTest::newRow("up and left at the corner") << QList<int>{Qt::Key_Up, Qt::Key_Left} << 1;
        QTest::newRow("to the centre") << QList<int>{Qt::Key_Down, Qt::Key_Right} << 5;
        QTest::newRow("round the centre") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left,
                                                       Qt::Key_Up}
                                          << 4;
    }

    void theArrowsMoveBetweenTheSquaresAndStopAtTheEdges()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, cell);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        tabToTheBoard(window);
        QCOMPARE(focusedCell(window), 1);
        for (int key : keys)
            window.pressKey(Qt::Key(key));
        QCOMPARE(focusedCell(window), cell);
        QCOMPARE(FormDriver::board(), QStringLiteral(".........")); // moving plays nothing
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
