// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/computer_player.h"

#include <algorithm>

namespace game {
namespace {

// Outcome scores run from depth - 10 for a loss; a position decided at depth 1 gives 9 and at
// depth 3 gives 7.
constexpr int winScore = 10;

Mark other(Mark player) { return player == Mark::X ? Mark::O : Mark::X; }

bool full(const Position &position)
{
    return std::none_of(position.begin(), position.end(), [](Mark m) { return m == Mark::Free; });
}

// Negamax: the value for `player` to move, `depth` moves after the root.
int search(Position &position, Mark player, int depth)
{
    // Only the other player can have just completed a line, since the last move was theirs; a loss
    // at depth 3 scores -7, so later losses score higher and, negated, earlier wins score higher.
    if (winner(position) == other(player))
        return depth - winScore;
    if (full(position))
        return 0;
    // -11 lies below every reachable score, so the first free cell always sets best.
    int best = -winScore - 1;
    for (Mark &cell : position) {
        if (cell != Mark::Free)
            continue;
        // Place, search, restore: the position comes back unchanged, which lets value() and
        // bestMoves() reuse a single scratch copy.
        cell = player;
        best = std::max(best, -search(position, other(player), depth + 1));
        cell = Mark::Free;
    }
    return best;
}

} // namespace

Position currentPosition()
{
    Position position;
    for (int number = 1; number <= cellCount; ++number) {
        const std::string &value = cell(number);
        // Cells under way ("1" or "2") and free cells both map to Mark::Free.
        position[size_t(number - 1)] = value == rules(Player::X).mark   ? Mark::X
                                       : value == rules(Player::O).mark ? Mark::O
                                                                        : Mark::Free;
    }
    return position;
}

Mark winner(const Position &position)
{
    for (const LineTest &test : lineTests) {
        const Mark mark = test.player == Player::X ? Mark::X : Mark::O;
        if (std::all_of(test.cells.begin(), test.cells.end(),
                        [&](int number) { return position[size_t(number - 1)] == mark; }))
            return mark;
    }
    return Mark::Free;
}

int value(const Position &position, Mark player)
{
    // search() writes moves into the array while it runs, so it works on a copy and leaves the
    // caller's position untouched.
    Position scratch = position;
    return search(scratch, player, 0);
}

std::vector<int> bestMoves(const Position &position, Mark player)
{
    std::vector<int> moves;
    if (winner(position) != Mark::Free || full(position))
        return moves;
    Position scratch = position;
    int best = -winScore - 1;
    for (int number = 1; number <= cellCount; ++number) {
        Mark &cell = scratch[size_t(number - 1)];
        if (cell != Mark::Free)
            continue;
        cell = player;
        // Depth starts at 1 because one move has already been made on scratch.
        const int score = -search(scratch, other(player), 1);
        cell = Mark::Free;
        // A strictly better score clears the list, and ties join it: if cells 3 and 7 both score
        // 9, moves ends as {3, 7}.
        if (score > best) {
            best = score;
            moves.clear();
        }
        if (score == best)
            moves.push_back(number);
    }
    return moves;
}

int chooseMove(const Position &position, Mark player, std::mt19937 &random)
{
    const std::vector<int> moves = bestMoves(position, player);
    if (moves.empty())
        return 0;
    // Each best move is equally likely to be picked.
    std::uniform_int_distribution<size_t> pick(0, moves.size() - 1);
    return moves[pick(random)];
}

} // namespace game
