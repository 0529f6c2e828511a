// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's handlers: the opening state, the move dispatch of the nine
// squares, the eighteen move commands, the new round, and the digit keys
// that click the squares.
#include "ui/board_controls.h"

using game::Player;

void TForm1::FormCreate(QObject *)
{
    game::startRound();
}

void TForm1::clickSquare(int cell)
{
    // While the computer plays O, O's turn is the computer's alone: a click
    // then (while it thinks, or after its move failed) asks it to move.
    if (chkComputer->isChecked() && game::isToMove(Player::O) && !computerMoving_) {
        letComputerMoveIfDue();
        return;
    }
    const BoardControls &controls = boardCell(cell);
    const std::string &xPending = game::rules(Player::X).pending;
    const std::string &oPending = game::rules(Player::O).pending;
    std::string &value = game::cell(cell);
    if (value == game::freeCell && game::isToMove(Player::X))
        value = xPending;
    if (value == xPending)
        (this->*controls.xMove)(this);
    if (value == game::freeCell && game::isToMove(Player::O))
        value = oPending;
    if (value == oPending)
        (this->*controls.oMove)(this);
    checkForWin();
    announceBoard();
    letComputerMoveIfDue();
}

void TForm1::digitKey(int digit)
{
    // The music list keeps its own keys.
    if (focusWidget() == mp3list)
        return;
    // On the board, the focus follows the square played.
    if (focusedSquare() != 0)
        focusSquare(digit, true);
    (this->*boardCell(digit).click)(this);
}

void TForm1::makeMove(int cell, Player player)
{
    game::PendingMove pending(cell);
    const BoardControls &controls = boardCell(cell);
    (this->*controls.picture)->loadFromFile(QString::fromStdString(game::rules(player).mark));
    game::completeMove(cell, player);
    // The turn pictures show who moves next.
    Image2->setVisible(player == Player::O);
    Image1->setVisible(player == Player::X);
    (this->*controls.square)->setTransparent(true);
    announceMove(cell);
}

void TForm1::newRound()
{
    computerPause_.stop();
    computerHeldBack_ = false;
    game::startRound();
    for (const BoardControls &controls : boardControls)
        (this->*controls.square)->setTransparent(false);
    for (platform::ImageBox *picture : {Image1, Image2, Image3, Image4, Image5, Image6, Image7,
                                        Image8, Image9, Image10, Image11})
        picture->setVisible(true);
    announceBoard();
}

void TForm1::Button1Click(QObject *) { newRound(); }

void TForm1::Square1Click(QObject *) { clickSquare(1); }
void TForm1::Square2Click(QObject *) { clickSquare(2); }
void TForm1::Square3Click(QObject *) { clickSquare(3); }
void TForm1::Square4Click(QObject *) { clickSquare(4); }
void TForm1::Square5Click(QObject *) { clickSquare(5); }
void TForm1::Square6Click(QObject *) { clickSquare(6); }
void TForm1::Square7Click(QObject *) { clickSquare(7); }
void TForm1::Square8Click(QObject *) { clickSquare(8); }
void TForm1::Square9Click(QObject *) { clickSquare(9); }

void TForm1::Button1XClick(QObject *) { makeMove(1, Player::X); }
void TForm1::Button2XClick(QObject *) { makeMove(2, Player::X); }
void TForm1::Button3XClick(QObject *) { makeMove(3, Player::X); }
void TForm1::Button4XClick(QObject *) { makeMove(4, Player::X); }
void TForm1::Button5XClick(QObject *) { makeMove(5, Player::X); }
void TForm1::Button6XClick(QObject *) { makeMove(6, Player::X); }
void TForm1::Button7XClick(QObject *) { makeMove(7, Player::X); }
void TForm1::Button8XClick(QObject *) { makeMove(8, Player::X); }
void TForm1::Button9XClick(QObject *) { makeMove(9, Player::X); }
void TForm1::Button1OClick(QObject *) { makeMove(1, Player::O); }
void TForm1::Button2OClick(QObject *) { makeMove(2, Player::O); }
void TForm1::Button3OClick(QObject *) { makeMove(3, Player::O); }
void TForm1::Button4OClick(QObject *) { makeMove(4, Player::O); }
void TForm1::Button5OClick(QObject *) { makeMove(5, Player::O); }
void TForm1::Button6OClick(QObject *) { makeMove(6, Player::O); }
void TForm1::Button7OClick(QObject *) { makeMove(7, Player::O); }
void TForm1::Button8OClick(QObject *) { makeMove(8, Player::O); }
void TForm1::Button9OClick(QObject *) { makeMove(9, Player::O); }
