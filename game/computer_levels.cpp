// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/computer_levels.h"

namespace game {
namespace {

// 0 stands for no move; otherwise each index from 0 to size - 1 is equally likely.
int anyOf(const std::vector<int> &squares, std::mt19937 &random)
{
    if (squares.empty())
        return 0;
    return squares[std::uniform_int_distribution<size_t>(0, squares.size() - 1)(random)];
}

} // namespace

std::vector<int> freeSquares(const Position &position)
{
    std::vector<int> squares;
    // A position someone has already won has no free squares, so the round ends there for every
    // level.
    if (winner(position) != Mark::Free)
        return squares;
    for (int number = 1; number <= cellCount; ++number)
        if (position[size_t(number - 1)] == Mark::Free)
            squares.push_back(number);
    return squares;
}

// Each free square is tried on a copy; for example, with X on 1 and 2 and 3 free,
// completingSquares(position, X) holds 3.
std::vector<int> completingSquares(const Position &position, Mark player)
{
    std::vector<int> squares;
    for (int number : freeSquares(position)) {
        Position after = position;
        after[size_t(number - 1)] = player;
        if (winner(after) == player)
            squares.push_back(number);
    }
    return squares;
}

int chooseMove(const Position &position, Mark player, Level level, std::mt19937 &random)
{
    switch (level) {
    case Level::Easy:
        return anyOf(freeSquares(position), random);
    case Level::Normal: {
        const Mark opponent = player == Mark::X ? Mark::O : Mark::X;
        // The player's own squares come first, so a win is taken before a block; among several
        // squares of the same kind, one is picked at random.
        for (Mark whose : {player, opponent}) // a win first, else a block
            if (const std::vector<int> squares = completingSquares(position, whose); !squares.empty())
                return anyOf(squares, random);
        return anyOf(freeSquares(position), random);
    }
    case Level::Unbeatable:
        break;
    }
    // Unbeatable, and any other Level value, falls through to the three-argument chooseMove, the
    // full search.
    return chooseMove(position, player, random);
}

} // namespace game
