// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent: while its box is checked, it makes O's moves a
// moment after X's, through the same path a click on the square takes. X
// always opens, so the computer never moves first.
#include "ui/board_controls.h"

#include "game/computer_levels.h"
#include "platform/desktop/modal_state.h"

#include <QScopedValueRollback>

void TForm1::chkComputerClick(QObject *)
{
    if (chkComputer->isChecked())
        letComputerMoveIfDue();
    else {
        computerPause_.stop(); // O is a person again
        computerHeldBack_ = false;
    }
}

void TForm1::cmbLevelChange(QObject *)
{
    // Readers name the drop-down by its label and speak its description on
    // focus, but not its value: the level is the description, and a level
    // chosen by keys is said.
    cmbLevel->setAccessibleDescription(cmbLevel->currentText());
    if (cmbLevel->hasFocus())
        announcer_->say(cmbLevel->currentText());
}

void TForm1::letComputerMoveIfDue()
{
    if (!chkComputer->isChecked() || !game::isToMove(game::Player::O) || computerPause_.isActive())
        return;
    computerPause_.start(std::uniform_int_distribution<int>(shortestPauseMs_, longestPauseMs_)(random_));
}

void TForm1::setComputerPauseRange(int shortestMs, int longestMs)
{
    shortestPauseMs_ = shortestMs;
    longestPauseMs_ = longestMs;
}

void TForm1::dialogsClosed()
{
    lightSquareUnderPointer();
    // A pause that ran on behind the dialog starts afresh: the player sees
    // the board a moment before the computer's move, as after X's.
    if (!computerHeldBack_ && !computerPause_.isActive())
        return;
    computerHeldBack_ = false;
    computerPause_.stop();
    letComputerMoveIfDue();
}

void TForm1::computerMoves()
{
    if (!chkComputer->isChecked() || !game::isToMove(game::Player::O))
        return;
    if (platform::ModalState::instance().isOpen()) {
        computerHeldBack_ = true;
        return;
    }
    // The level as it is now: a change during the pause counts for this move.
    const auto level = game::Level(cmbLevel->currentIndex());
    const int cell = game::chooseMove(game::currentPosition(), game::Mark::O, level, random_);
    if (cell == 0)
        return;
    // A failed load of "o.jpg" escapes to the event guard like a click's
    // would: its box shows, the square stays free and the computer waits
    // for the player's next act on the board to try again.
    const QScopedValueRollback moving(computerMoving_, true);
    (this->*boardCell(cell).click)(this);
}
