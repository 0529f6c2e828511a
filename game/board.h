// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>

// The state of one round: nine cells in reading order and the two turn
// flags. A cell holds "0" (free), "1" or "2" (X's or O's move under way),
// "x.jpg" or "o.jpg" (taken; the picture file that shows the mark). A turn
// flag is "1" for the player to move and "0" for the other.
extern std::string Cell1, Cell2, Cell3, Cell4, Cell5, Cell6, Cell7, Cell8, Cell9;
extern std::string XTurn, OTurn;

// Frees the nine cells, the first first.
void ResetBoard(std::string &cell1, std::string &cell2, std::string &cell3,
                std::string &cell4, std::string &cell5, std::string &cell6,
                std::string &cell7, std::string &cell8, std::string &cell9);

namespace game {

inline constexpr int cellCount = 9;
inline const std::string freeCell = "0";

enum class Player { X, O };

struct PlayerRules {
    std::string pending;   // the cell while the player's move is under way
    std::string mark;      // the picture file, and the cell once taken
    std::string xTurnAfter;
    std::string oTurnAfter;
};

const PlayerRules &rules(Player player);

// Whether the player's turn flag says it is to move.
bool isToMove(Player player);

// Cell1 .. Cell9 by number (1-based).
std::string &cell(int number);

// X to move, every cell free.
void startRound();

// Hands the turn to the other player and marks the cell as the player's.
void completeMove(int number, Player player);

// While alive, the cell is under way; when the move's picture could not be
// loaded and the move never completed, it frees the cell again, so that the
// next click on it makes the move of whoever is to move then.
class PendingMove {
public:
    explicit PendingMove(int number) : number_(number) {}
    ~PendingMove();
    PendingMove(const PendingMove &) = delete;
    PendingMove &operator=(const PendingMove &) = delete;

private:
    int number_;
};

// The line tests in the order they run: X's eight lines, then O's eight.
struct LineTest {
    Player player;
    std::array<int, 3> cells;
};
extern const std::array<LineTest, 16> lineTests;

bool lineComplete(const LineTest &test);
bool boardFull();

} // namespace game
