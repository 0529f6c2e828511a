// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board.h"

#include <array>
#include <random>
#include <vector>

// The computer opponent's rule: a full search of the 3 x 3 game. A won
// position scores more the sooner the win comes, a lost one less the sooner
// the loss comes, a draw 0; among equally good moves one is picked at random
// so that rounds differ. The search is a few hundred thousand positions at
// most, far under a millisecond a move.
namespace game {

enum class Mark : char { Free = '.', X = 'x', O = 'o' };
using Position = std::array<Mark, cellCount>; // reading order, index 0 is cell 1

// The board of the round now; a cell whose move is under way counts as free.
Position currentPosition();

// The player who has three in a row, or Mark::Free.
Mark winner(const Position &position);

// The value of the position for `player`, who is to move: positive when
// `player` can force a win (10 less the moves it takes), negative when the
// other can (minus that), 0 for a draw with best play.
int value(const Position &position, Mark player);

// The cells (1-based, ascending) of every best move for `player`; none when
// the round is over.
std::vector<int> bestMoves(const Position &position, Mark player);

// One of the best moves, picked with `random`; 0 when the round is over.
int chooseMove(const Position &position, Mark player, std::mt19937 &random);

} // namespace game
