// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's rules without the window.
#include "game/board.h"
#include "support/test_main.h"

class TestBoard : public QObject {
    Q_OBJECT

private:
    // Fills cells 1 to 9 from a nine-character string: 'x' becomes "x.jpg", 'o' becomes "o.jpg",
    // '.' becomes "0" (free), and any other character is kept as a one-character string, so a
    // digit stands for a move under way. For example, "xo12xoxox" sets cell 3 to "1" and cell 4 to
    // "2". The string must hold at least nine characters.
    static void setBoard(const char *cells)
    {
        for (int i = 0; i < 9; ++i)
            game::cell(i + 1) = cells[i] == 'x' ? "x.jpg" : cells[i] == 'o' ? "o.jpg" : std::string(1, cells[i] == '.' ? '0' : cells[i]);
    }

private slots:
    void resetBoardFreesEveryCell()
    {
        // Two cells hold moves under way ("1" and "2"), so the reset is checked on those as well
        // as on marks.
        setBoard("xo12xoxox");
        ResetBoard(Cell1, Cell2, Cell3, Cell4, Cell5, Cell6, Cell7, Cell8, Cell9);
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(game::cell(cell), "0");
    }

    // Each row pairs a board with the index in game::lineTests of the first test that lineComplete
    // accepts.
    void aLineNeedsThreeOfTheSameMark_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("firstLineTest"); // -1: none

        QTest::newRow("empty") << "........." << -1;
        QTest::newRow("X's top row") << "xxx.o.o.." << 0;
        QTest::newRow("O's anti-diagonal") << "x.o.o.oxx" << 15;
        QTest::newRow("mixed marks") << "xox......" << -1;
        QTest::newRow("moves under way count for nobody") << "11x......" << -1;
        // Both the top row (test 0) and the left column (test 3, as the last row shows) are
        // complete; the earlier index is expected.
        QTest::newRow("two lines: the earlier test first") << "xxxx..x.." << 0;
        QTest::newRow("X's left column") << "xo.xo.x.." << 3;
    }

    void aLineNeedsThreeOfTheSameMark()
    {
        QFETCH(QString, board);
        QFETCH(int, firstLineTest);
        setBoard(qPrintable(board));

        int found = -1;
        // The loop stops at the first complete test, so found is the lowest matching index and the
        // order of lineTests decides the expected value.
        for (size_t i = 0; i < game::lineTests.size() && found < 0; ++i)
            if (game::lineComplete(game::lineTests[i]))
                found = int(i);
        QCOMPARE(found, firstLineTest);
    }

    void theBoardIsFullOnlyWhenEveryCellIsTaken_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("full");
        QTest::newRow("all taken") << "xoxxoooxx" << true;
        QTest::newRow("one free") << "xoxxooox." << false;
        QTest::newRow("one under way") << "xoxxooox1" << false;
    }

    void theBoardIsFullOnlyWhenEveryCellIsTaken()
    {
        QFETCH(QString, board);
        QFETCH(bool, full);
        setBoard(qPrintable(board));
        QCOMPARE(game::boardFull(), full);
    }

    void aMoveThatNeverCompletesFreesItsCell()
    {
        game::startRound();
        {
            // When the scope ends without completeMove, cell 3 goes back to "0". After
            // completeMove it keeps "o.jpg", and the turn fields read XTurn "1" and OTurn "0".
            game::PendingMove pending(3);
            game::cell(3) = "1";
        }
        QCOMPARE(game::cell(3), "0");
        {
            game::PendingMove pending(3);
            game::cell(3) = "2";
            game::completeMove(3, game::Player::O);
        }
        QCOMPARE(game::cell(3), "o.jpg");
        QCOMPARE(XTurn, "1");
        QCOMPARE(OTurn, "0");
    }
};

BKE_TEST_MAIN(TestBoard)
#include "test_board.moc"
