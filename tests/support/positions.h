// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/computer_player.h"

// Positions for the computer's tests, written as nine marks in reading
// order ("x...o...." has X top left and O in the centre).
game::Position positionOf(const char *cells);

// Whose turn it is: X when both have as many marks.
game::Mark mover(const game::Position &position);

// Whether the game is over: won, or no square free.
bool over(const game::Position &position);
