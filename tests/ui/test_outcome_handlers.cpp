// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round on the real window: wins, the draw, and the counters.
#include "game/board.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

#include <algorithm>

namespace {

// The exact texts of the three boxes at the end of a round. They are compared whole, so any change
// in wording fails every test that expects one of them.
const QString xWins = QStringLiteral("Het spelletje is afgelopen, Mickey Wint.");
const QString oWins = QStringLiteral("Het spelletje is afgelopen, Donald Wint.");
const QString draw = QStringLiteral("Het spelletje is afgelopen, niemand heeft gewonnen.");

// Takes its own copy and sorts it, then needs an exact, ordered match with some line's cells. So a
// set counts as a line only if lineTests lists that line's cells in ascending order.
bool isLine(QList<int> cells)
{
    std::sort(cells.begin(), cells.end());
    return std::any_of(game::lineTests.begin(), game::lineTests.end(), [&](const game::LineTest &test) {
        return QList<int>(test.cells.begin(), test.cells.end()) == cells;
    });
}

// Moves in which the winner completes exactly `line` with its last mark.
QList<int> sequenceCompleting(const std::array<int, 3> &line, game::Player winner)
{
    // For a line of three distinct cells in 1..9, six cells are left, in ascending order. For
    // {1,2,3} they are 4,5,6,7,8,9.
    QList<int> others;
    for (int cell = 1; cell <= 9; ++cell)
        if (std::find(line.begin(), line.end(), cell) == line.end())
            others.append(cell);
    // X's five moves alternate with O's first two spare cells. For {1,2,3} this gives 1,4,2,5,3,
    // and X completes the line on the fifth click while O holds only two marks.
    if (winner == game::Player::X)
        return {line[0], others[0], line[1], others[1], line[2]};
    // X needs three marks off the line that make no line of their own.
    for (int a = 0; a < others.size(); ++a)
        for (int b = a + 1; b < others.size(); ++b)
            for (int c = b + 1; c < others.size(); ++c)
                if (!isLine({others[a], others[b], others[c]}))
                    return {others[a], line[0], others[b], line[1], others[c], line[2]};
    // This is reached only when every triple of spare cells is itself a line. The test rejects the
    // empty result.
    return {};
}

// A snapshot of the board and both count labels, taken while the message box is open.
struct SeenWhileOpen {
    QString board;
    QString xLabel;
    QString oLabel;
};

} // namespace

class TestOutcomeHandlers : public QObject {
    Q_OBJECT

private slots:
    void everyLineWinsForItsPlayer_data()
    {
        // The counts are strings because they are compared with label captions and spin-edit text.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("xCount");
        QTest::addColumn<QString>("oCount");

        for (const game::LineTest &test : game::lineTests) {
            const bool x = test.player == game::Player::X;
            const QString name = QStringLiteral("%1 on %2%3%4")
                                     .arg(x ? "X" : "O")
                                     .arg(test.cells[0]).arg(test.cells[1]).arg(test.cells[2]);
            // Each row is named after its player and cells, for example "X on 123". The winner's
            // expected count is "1" and the loser's is "0".
            QTest::newRow(qPrintable(name)) << sequenceCompleting(test.cells, test.player)
                                            << (x ? xWins : oWins) << (x ? "1" : "0") << (x ? "0" : "1");
        }
        // X's fifth mark on cell 1 completes the top row and the left column.
        QTest::newRow("two lines at once, on the ninth mark")
            << QList<int>{2, 5, 3, 6, 4, 8, 7, 9, 1} << xWins << "1" << "0";
        // X's ninth mark at 7 completes 3-5-7 and fills the board at the same time. The round must
        // still count as a win, not a draw.
        QTest::newRow("a line on the ninth mark")
            << QList<int>{2, 1, 3, 4, 5, 6, 9, 8, 7} << xWins << "1" << "0";
    }

    void everyLineWinsForItsPlayer()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, message);
        QFETCH(QString, xCount);
        QFETCH(QString, oCount);
        // Catches an empty sequence from sequenceCompleting, which would otherwise pass no clicks
        // and fail only later.
        QVERIFY(!clicks.isEmpty());
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QList<SeenWhileOpen> seen;
        // Runs once for each box, while it is still open, so the state seen before the reset can
        // be checked afterwards.
        desktop.whileMessageOpen = [&](const QString &) {
            seen.append({FormDriver::board(), window->Label4->caption(), window->Label5->caption()});
        };

        for (int cell : clicks)
            window.clickSquare(cell);

        QCOMPARE(desktop.messages, QStringList{message});
        QCOMPARE(desktop.messageCaptions, QStringList{QStringLiteral("test_outcome_handlers")});
        // Exactly one box per round, even when two lines are completed at once.
        QCOMPARE(seen.size(), 1);
        // While the box is open the count is already up and the line still shows.
        QCOMPARE(seen[0].xLabel, xCount);
        QCOMPARE(seen[0].oLabel, oCount);
        const bool xWon = message == xWins;
        // X makes the odd-numbered clicks. So after n clicks X has (n+1)/2 marks and O has n/2: 5
        // for X after 9 clicks, 3 for O after 6.
        QCOMPARE(seen[0].board.count(QLatin1Char(xWon ? 'x' : 'o')),
                 xWon ? (clicks.size() + 1) / 2 : clicks.size() / 2);
        // Closed: a new round with X to move, the counts kept.
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        QCOMPARE(XTurn, "1");
        QVERIFY(window->Image1->isVisible() && window->Image2->isVisible());
        // The spin edits must agree with the labels.
        QCOMPARE(window->SpinEdit1->text(), xCount);
        QCOMPARE(window->spinedit2->text(), oCount);
    }

    void aFullBoardWithoutALineIsADraw()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QString seenBoard;
        desktop.whileMessageOpen = [&](const QString &) { seenBoard = FormDriver::board(); };

        window.clickSquares({1, 2, 3, 5, 4, 6, 8, 7, 9});

        QCOMPARE(desktop.messages, QStringList{draw});
        // Clicks 1,2,3,5,4,6,8,7,9 leave X on 1,3,4,8,9 and O on 2,5,6,7, with no line for either.
        QCOMPARE(seenBoard, QStringLiteral("xoxxoooxx"));
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        QCOMPARE(XTurn, "1");
        QCOMPARE(OTurn, "0");
        QVERIFY(window->Image1->isVisible());
        QVERIFY(window->Image2->isVisible());
        for (int cell = 1; cell <= 9; ++cell)
            QVERIFY(!window.square(cell)->transparent());
        QCOMPARE(window->Label4->caption(), QStringLiteral("0"));
        QCOMPARE(window->Label5->caption(), QStringLiteral("0"));
    }

    void noOutcomeBeforeALineOrAFullBoard()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;

        // After X1 O2 X4 O5 X9 O3, the two further clicks on the taken square 3 change neither the
        // board nor the turn.
        window.clickSquares({1, 2, 4, 5, 9, 3, 3, 3});

        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(FormDriver::board(), QStringLiteral("xooxo...x"));
    }

    void theCountsCarryOverFromRoundToRound()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        const QList<int> oWinsTopRow = sequenceCompleting({1, 2, 3}, game::Player::O);
        const QList<int> xWinsMiddleColumn = sequenceCompleting({2, 5, 8}, game::Player::X);

        for (int cell : oWinsTopRow)
            window.clickSquare(cell);
        // After a win the board is already cleared, so Button1 starts a fresh round on an empty
        // board. The counts must survive it.
        window.click(window->Button1);
        for (int cell : xWinsMiddleColumn)
            window.clickSquare(cell);
        window.click(window->Button1);
        for (int cell : oWinsTopRow)
            window.clickSquare(cell);

        QCOMPARE(desktop.messages, (QStringList{oWins, xWins, oWins}));
        QCOMPARE(window->Label4->caption(), QStringLiteral("1"));
        // Two O wins and one X win give 1 for X and 2 for O.
        QCOMPARE(window->Label5->caption(), QStringLiteral("2"));
    }

    void aCountOfTwoDigitsWidensItsLabelToTheRight()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        const int oneDigitWidth = window->Label4->width();

        // Each round of 1,4,2,5,3 is an X win on the top row, so ten rounds bring X's count to 10.
        for (int round = 0; round < 10; ++round)
            for (int cell : {1, 4, 2, 5, 3})
                window.clickSquare(cell);

        QCOMPARE(window->Label4->caption(), QStringLiteral("10"));
        // The left edge is checked against a fixed position, so the extra width must come only on
        // the right.
        QCOMPARE(window->Label4->x(), 904);
        QVERIFY(window->Label4->width() > oneDigitWidth);
    }
};

BKE_TEST_MAIN(TestOutcomeHandlers)
#include "test_outcome_handlers.moc"
