// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board.h"

std::string Cell1, Cell2, Cell3, Cell4, Cell5, Cell6, Cell7, Cell8, Cell9;
std::string XTurn, OTurn;

void ResetBoard(std::string &cell1, std::string &cell2, std::string &cell3,
                std::string &cell4, std::string &cell5, std::string &cell6,
                std::string &cell7, std::string &cell8, std::string &cell9)
{
    // The addresses are visited in argument order, so the first cell is freed first.
    for (std::string *cell : {&cell1, &cell2, &cell3, &cell4, &cell5, &cell6, &cell7, &cell8, &cell9})
        *cell = game::freeCell;
}

namespace game {
namespace {

// Index number - 1 holds the global for that cell; cell() reads it with at(), so a number outside
// 1..9 throws std::out_of_range.
const std::array<std::string *, cellCount> cells = {&Cell1, &Cell2, &Cell3, &Cell4, &Cell5,
                                                    &Cell6, &Cell7, &Cell8, &Cell9};

const std::string toMove = "1";
const std::string notToMove = "0";
// Fields are pending, mark, xTurnAfter, oTurnAfter: after X's move XTurn becomes "0" and OTurn
// "1", and after O's move the reverse.
const PlayerRules xRules{"1", "x.jpg", "0", "1"};
const PlayerRules oRules{"2", "o.jpg", "1", "0"};

} // namespace

// Rows, then columns, then diagonals; winner() returns the first line that matches, so an X line
// is found before any O line.
const std::array<LineTest, 16> lineTests = {{
    {Player::X, {1, 2, 3}}, {Player::X, {4, 5, 6}}, {Player::X, {7, 8, 9}},
    {Player::X, {1, 4, 7}}, {Player::X, {2, 5, 8}}, {Player::X, {3, 6, 9}},
    {Player::X, {1, 5, 9}}, {Player::X, {3, 5, 7}},
    {Player::O, {1, 2, 3}}, {Player::O, {4, 5, 6}}, {Player::O, {7, 8, 9}},
    {Player::O, {1, 4, 7}}, {Player::O, {2, 5, 8}}, {Player::O, {3, 6, 9}},
    {Player::O, {1, 5, 9}}, {Player::O, {3, 5, 7}},
}};

const PlayerRules &rules(Player player) { return player == Player::X ? xRules : oRules; }

// Only the exact string "1" counts; any other flag value means not to move.
bool isToMove(Player player) { return (player == Player::X ? XTurn : OTurn) == toMove; }

std::string &cell(int number) { return *cells.at(size_t(number - 1)); }

void startRound()
{
    XTurn = toMove;
    OTurn = notToMove;
    ResetBoard(Cell1, Cell2, Cell3, Cell4, Cell5, Cell6, Cell7, Cell8, Cell9);
}

void completeMove(int number, Player player)
{
    const PlayerRules &r = rules(player);
    XTurn = r.xTurnAfter;
    OTurn = r.oTurnAfter;
    cell(number) = r.mark;
}

// A completed move has already replaced the pending value with the mark, so only a move that never
// completed frees its cell here.
PendingMove::~PendingMove()
{
    std::string &value = cell(number_);
    if (value == xRules.pending || value == oRules.pending)
        value = freeCell;
}

bool lineComplete(const LineTest &test)
{
    const std::string &mark = rules(test.player).mark;
    for (int number : test.cells)
        if (cell(number) != mark)
            return false;
    return true;
}

bool boardFull()
{
    // A cell still under way holds "1" or "2", not a mark, so it keeps the board from counting as
    // full.
    for (const std::string *value : cells)
        if (*value != xRules.mark && *value != oRules.mark)
            return false;
    return true;
}

} // namespace game
