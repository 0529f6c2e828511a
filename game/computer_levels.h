// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/computer_player.h"

#include <random>
#include <vector>

// How well the computer plays. Easy picks any free square, each as likely;
// Normal takes a win it has, else blocks a line the other player would
// complete on the next move, else picks any free square; Unbeatable plays
// perfectly (chooseMove of computer_player.h). Nothing here fails: a
// position with no free square or already won gives 0.
namespace game {

enum class Level { Easy, Normal, Unbeatable };

// The free squares of a position (cell numbers, ascending).
std::vector<int> freeSquares(const Position &position);

// The free squares where player's mark would complete a line.
std::vector<int> completingSquares(const Position &position, Mark player);

int chooseMove(const Position &position, Mark player, Level level, std::mt19937 &random);

} // namespace game
