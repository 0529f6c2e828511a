// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent's search, checked against every game X can play.
#include "game/computer_player.h"
#include "support/positions.h"
#include "support/test_main.h"

#include <functional>

using game::Mark;
using game::Position;

namespace {

// Written apart from the search under test: whether O, to move or not, can
// force three in a row whatever X does (a plain AND/OR search, no scores).
bool oCanForceWin(Position &position)
{
    // This check comes before over(), because a board O has won also counts as over.
    if (game::winner(position) == Mark::O)
        return true;
    // The game is over without a line for O (X won, or the board is full), so O has no forced win
    // here.
    if (over(position))
        return false;
    // Whose turn it is follows from the position. O's turns are an OR over moves, and X's turns
    // are an AND over replies.
    const bool oMoves = mover(position) == Mark::O;
    for (Mark &cell : position) {
        if (cell != Mark::Free)
            continue;
        // The mover's mark goes into each free cell in turn and is undone after the recursion, so
        // the position reads the same on return.
        cell = mover(position);
        const bool win = oCanForceWin(position);
        cell = Mark::Free;
        // On O's turn one winning move is enough. On X's turn one reply that escapes disproves the
        // win.
        if (oMoves && win)
            return true;
        if (!oMoves && !win)
            return false;
    }
    // No early exit was taken. For O, no move wins (false). For X, every reply still loses to O
    // (true).
    return !oMoves;
}

// Returns whether O can make three in a row with a single move, by putting O into each free cell
// of a copy.
bool oHasALineToComplete(const Position &position)
{
    for (int i = 0; i < 9; ++i) {
        if (position[size_t(i)] != Mark::Free)
            continue;
        Position next = position;
        next[size_t(i)] = Mark::O;
        if (game::winner(next) == Mark::O)
            return true;
    }
    return false;
}

} // namespace

class TestComputerPlayer : public QObject {
    Q_OBJECT

private slots:
    void againstEveryGameXCanPlayTheComputerNeverLosesAndTakesEveryWinItIsLeft()
    {
        int gamesPlayed = 0;
        int forcedWinsSeen = 0;
        // X tries every free square; the computer may pick any of its best
        // moves, so every one of them is followed.
        std::function<void(Position &, bool)> play = [&](Position &position, bool oWasLeftAWin) {
            const Mark winner = game::winner(position);
            // At the end of each game X must not have won. If O had a forced win anywhere on this
            // path, O must have won.
            if (over(position)) {
                ++gamesPlayed;
                QVERIFY2(winner != Mark::X, "X won a game");
                if (oWasLeftAWin)
                    QVERIFY2(winner == Mark::O, "the computer let a won game go");
                return;
            }
            if (mover(position) == Mark::X) {
                for (Mark &cell : position) {
                    if (cell != Mark::Free)
                        continue;
                    cell = Mark::X;
                    play(position, false);
                    cell = Mark::Free;
                }
                return;
            }
            // oCanForceWin writes into the position while it searches, so it gets a copy.
            Position scratch = position;
            const bool leftAWin = oCanForceWin(scratch);
            // Counts the positions where a forced win existed, so the final check proves that the
            // forced-win branch was ever exercised.
            forcedWinsSeen += leftAWin;
            const std::vector<int> moves = game::bestMoves(position, Mark::O);
            QVERIFY(!moves.empty());
            // Every best move is followed, so the tree branches on O's choices as well as on X's.
            for (int cell : moves) {
                QCOMPARE(position[size_t(cell - 1)], Mark::Free);
                Position next = position;
                next[size_t(cell - 1)] = Mark::O;
                // If O can complete a line right now, each best move must be a move that completes
                // it.
                if (oHasALineToComplete(position))
                    QVERIFY2(game::winner(next) == Mark::O, "a win on the board was not taken at once");
                // The flag stays set along the rest of the path once a forced win has appeared.
                play(next, leftAWin || oWasLeftAWin);
            }
        };
        Position empty = positionOf(".........");
        play(empty, false);
        QVERIFY(gamesPlayed > 1000);
        QVERIFY(forcedWinsSeen > 0);
    }

    void knownPositionsHaveTheirKnownReplies_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<int>>("replies");

        // Replies are compared as ordered lists, so bestMoves must give them in ascending cell
        // order.
        QTest::newRow("corner opening: the centre only") << "x........" << QList<int>{5};
        QTest::newRow("other corner opening") << "........x" << QList<int>{5};
        QTest::newRow("centre opening: any corner") << "....x...." << QList<int>{1, 3, 7, 9};
        QTest::newRow("X threatens the top row: block") << "xx..o...." << QList<int>{3};
        QTest::newRow("X threatens a diagonal: block") << "o.x.x...." << QList<int>{7};
        // O completes 4-5-6 at cell 6 and does not block X's top row at cell 3.
        QTest::newRow("a win on the board beats a block") << "xx.oo.x.." << QList<int>{6};
        QTest::newRow("a diagonal to complete") << "o.x.o.xx." << QList<int>{9};
    }

    void knownPositionsHaveTheirKnownReplies()
    {
        QFETCH(QString, board);
        QFETCH(QList<int>, replies);
        const Position position = positionOf(qPrintable(board));
        const std::vector<int> moves = game::bestMoves(position, Mark::O);
        QCOMPARE(QList<int>(moves.begin(), moves.end()), replies);
    }

    void aFinishedRoundHasNoMove()
    {
        std::mt19937 random(1);
        // Both boards are finished, one won by X's top row and one full, so chooseMove returns 0.
        QCOMPARE(game::chooseMove(positionOf("xxxoo...."), Mark::O, random), 0);
        QCOMPARE(game::chooseMove(positionOf("xoxxooxxo"), Mark::O, random), 0);
    }

    // With seed 7, 200 draws must reach all four corners and nothing else.
    void equallyGoodMovesAreAllChosenInTurn()
    {
        const Position centre = positionOf("....x....");
        QSet<int> chosen;
        std::mt19937 random(7);
        for (int i = 0; i < 200; ++i)
            chosen.insert(game::chooseMove(centre, Mark::O, random));
        QCOMPARE(chosen, (QSet<int>{1, 3, 7, 9}));
    }

    void theRoundsCellsAreReadAsAPosition()
    {
        game::startRound();
        game::cell(1) = "x.jpg";
        game::cell(5) = "o.jpg";
        // currentPosition reads a digit as a free cell, like "0".
        game::cell(9) = "2"; // a move under way counts as free
        QCOMPARE(game::currentPosition(), positionOf("x...o...."));
    }
};

BKE_TEST_MAIN(TestComputerPlayer)
#include "test_computer_player.moc"
