// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/positions.h"

#include <algorithm>

using game::Mark;
using game::Position;

// Each character is cast straight to a Mark, so the string must hold at least position.size()
// characters.
Position positionOf(const char *cells)
{
    Position position;
    for (size_t i = 0; i < position.size(); ++i)
        position[i] = Mark(cells[i]);
    return position;
}

Mark mover(const Position &position)
{
    const auto count = [&](Mark m) { return std::count(position.begin(), position.end(), m); };
    // Equal counts mean X moves. With "x........" there is one X and no O, so O moves.
    return count(Mark::X) == count(Mark::O) ? Mark::X : Mark::O;
}

bool over(const Position &position)
{
    // The game is over when there is a winner or when no square is Free.
    return game::winner(position) != Mark::Free
           || std::find(position.begin(), position.end(), Mark::Free) == position.end();
}
