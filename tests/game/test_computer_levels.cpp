// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's three levels: what each may choose in every position O
// can meet, and whole games against fixed and random opponents. Random runs
// print their seed; BKE_RANDOM_SEED replays one.
#include "game/computer_levels.h"
#include "support/positions.h"
#include "support/test_main.h"

#include <functional>
#include <map>
#include <set>

using game::Level;
using game::Mark;
using game::Position;

namespace {

quint32 seed()
{
    bool ok = false;
    const quint32 given = qEnvironmentVariable("BKE_RANDOM_SEED").toUInt(&ok);
    return ok ? given : 20261216;
}

// Every position O can meet when X opens and moves anywhere: X has one mark
// more, and nobody has won yet.
void forEachPositionOToMove(const std::function<void(const Position &)> &visit)
{
    std::set<Position> seen;
    std::function<void(Position &, Mark)> play = [&](Position &position, Mark mover) {
        if (over(position) || !seen.insert(position).second)
            return;
        if (mover == Mark::O)
            visit(position);
        for (Mark &cell : position) {
            if (cell != Mark::Free)
                continue;
            cell = mover;
            play(position, mover == Mark::X ? Mark::O : Mark::X);
            cell = Mark::Free;
        }
    };
    Position empty = positionOf(".........");
    play(empty, Mark::X);
}

// A whole game: X by its strategy, O at the level; the winner or Free.
Mark playGame(const std::function<int(const Position &, std::mt19937 &)> &xStrategy, Level level,
              std::mt19937 &random)
{
    Position position = positionOf(".........");
    for (Mark mover = Mark::X; !over(position); mover = mover == Mark::X ? Mark::O : Mark::X) {
        const int cell = mover == Mark::X ? xStrategy(position, random)
                                          : game::chooseMove(position, Mark::O, level, random);
        position[size_t(cell - 1)] = mover;
    }
    return game::winner(position);
}

int randomSquare(const Position &position, std::mt19937 &random)
{
    const std::vector<int> free = game::freeSquares(position);
    return free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(random)];
}

// How often X, moving at random, wins in games against the level.
double randomXWinShare(Level level, int games, std::mt19937 &random)
{
    int xWins = 0;
    for (int game = 0; game < games; ++game)
        xWins += playGame(randomSquare, level, random) == Mark::X;
    return double(xWins) / games;
}

} // namespace

class TestComputerLevels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("seed %u (BKE_RANDOM_SEED replays it)", seed()); }

    void theSquaresThatCompleteALineAreFound_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QList<int>>("forX");
        QTest::addColumn<QList<int>>("forO");
        QTest::newRow("empty") << "........." << QList<int>{} << QList<int>{};
        QTest::newRow("a row and a column") << "xx.o..o.." << QList<int>{3} << QList<int>{};
        QTest::newRow("two ways for X, one for O") << "x.x.o.x.o" << QList<int>{2, 4} << QList<int>{};
        QTest::newRow("a diagonal for O") << "xxo.o...." << QList<int>{} << QList<int>{7};
    }

    void theSquaresThatCompleteALineAreFound()
    {
        QFETCH(QString, cells);
        QFETCH(QList<int>, forX);
        QFETCH(QList<int>, forO);
        const Position position = positionOf(cells.toLatin1().constData());
        const std::vector<int> x = game::completingSquares(position, Mark::X);
        const std::vector<int> o = game::completingSquares(position, Mark::O);
        QCOMPARE(QList<int>(x.begin(), x.end()), forX);
        QCOMPARE(QList<int>(o.begin(), o.end()), forO);
    }

    void easyPicksEveryFreeSquareAsOften()
    {
        std::mt19937 random(seed());
        const Position position = positionOf("x...o...x");
        std::map<int, int> picked;
        constexpr int draws = 6000;
        for (int i = 0; i < draws; ++i)
            ++picked[game::chooseMove(position, Mark::O, Level::Easy, random)];
        QCOMPARE(picked.size(), size_t(6));
        for (const auto &[cell, count] : picked) {
            QVERIFY2(position[size_t(cell - 1)] == Mark::Free, qPrintable(QString::number(cell)));
            QVERIFY2(count > draws / 6 * 0.85 && count < draws / 6 * 1.15,
                     qPrintable(QStringLiteral("square %1: %2 of %3").arg(cell).arg(count).arg(draws)));
        }
    }

    void normalTakesEveryWinAndBlocksEveryLossInEveryPosition()
    {
        std::mt19937 random(seed());
        int positions = 0, wins = 0, blocks = 0;
        forEachPositionOToMove([&](const Position &position) {
            ++positions;
            const std::vector<int> win = game::completingSquares(position, Mark::O);
            const std::vector<int> block = game::completingSquares(position, Mark::X);
            for (int attempt = 0; attempt < 8; ++attempt) {
                const int cell = game::chooseMove(position, Mark::O, Level::Normal, random);
                Position after = position;
                after[size_t(cell - 1)] = Mark::O;
                if (!win.empty()) {
                    QVERIFY(game::winner(after) == Mark::O);
                    ++wins;
                } else if (!block.empty()) {
                    QVERIFY(game::completingSquares(after, Mark::X).size() == block.size() - 1);
                    QVERIFY(std::find(block.begin(), block.end(), cell) != block.end());
                    ++blocks;
                } else {
                    QVERIFY(position[size_t(cell - 1)] == Mark::Free);
                }
            }
        });
        qInfo("%d positions, %d wins taken, %d losses blocked", positions, wins, blocks);
        QVERIFY(wins > 0 && blocks > 0);
    }

    void normalLosesToAFork()
    {
        // X in a corner, O beside it on an edge, X in the centre: O must
        // block the diagonal, and X's next corner threatens two lines.
        std::mt19937 random(seed());
        for (int game = 0; game < 50; ++game) {
            Position position = positionOf("xo.......");
            position[4] = Mark::X;
            const int block = game::chooseMove(position, Mark::O, Level::Normal, random);
            QCOMPARE(block, 9);
            position[8] = Mark::O;
            position[6] = Mark::X; // the fork: 3 (diagonal 3-5-7) and 4 (column 1-4-7)
            const int reply = game::chooseMove(position, Mark::O, Level::Normal, random);
            QVERIFY(reply == 3 || reply == 4);
            position[size_t(reply - 1)] = Mark::O;
            position[size_t((reply == 3 ? 4 : 3) - 1)] = Mark::X;
            QCOMPARE(game::winner(position), Mark::X);
        }
    }

    void unbeatablePlaysOnlyBestMovesSoNeverLoses()
    {
        std::mt19937 random(seed());
        forEachPositionOToMove([&](const Position &position) {
            const std::vector<int> best = game::bestMoves(position, Mark::O);
            const int cell = game::chooseMove(position, Mark::O, Level::Unbeatable, random);
            QVERIFY(std::find(best.begin(), best.end(), cell) != best.end());
        });
        QCOMPARE(randomXWinShare(Level::Unbeatable, 300, random), 0.0);
    }

    // Measured against X moving at random: random against random, X wins
    // about 58 % of the games; the levels rank as their names say.
    void againstARandomPlayerTheLevelsRankAsTheirNamesSay()
    {
        std::mt19937 random(seed());
        constexpr int games = 4000;
        const double easy = randomXWinShare(Level::Easy, games, random);
        const double normal = randomXWinShare(Level::Normal, games, random);
        const double unbeatable = randomXWinShare(Level::Unbeatable, 300, random); // a full search a move
        qInfo("X (random) wins: against Easy %.1f %%, Normal %.1f %%, Unbeatable %.1f %%", 100 * easy,
              100 * normal, 100 * unbeatable);
        QVERIFY2(easy > 0.52 && easy < 0.64, qPrintable(QString::number(easy)));
        QVERIFY2(normal < easy / 2, qPrintable(QString::number(normal)));
        QCOMPARE(unbeatable, 0.0);
    }

    void aRowTakingPlayerBeatsEasyWithinAFewRounds()
    {
        // X takes the free squares of the top row, then the rest in order.
        std::mt19937 random(seed());
        const auto rowTaker = [](const Position &position, std::mt19937 &) {
            for (int cell : {1, 2, 3, 4, 5, 6, 7, 8, 9})
                if (position[size_t(cell - 1)] == Mark::Free)
                    return cell;
            return 0;
        };
        int xWins = 0;
        for (int round = 0; round < 10; ++round)
            xWins += playGame(rowTaker, Level::Easy, random) == Mark::X;
        QVERIFY2(xWins >= 3, qPrintable(QString::number(xWins)));
        for (int round = 0; round < 200; ++round)
            QVERIFY(playGame(rowTaker, Level::Normal, random) != Mark::X); // it always blocks the row
    }
};

BKE_TEST_MAIN(TestComputerLevels)
#include "test_computer_levels.moc"
