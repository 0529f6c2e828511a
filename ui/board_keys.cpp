// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keyboard: one stop in the tab chain (after the high-score
// list, before the computer's box), where the arrow keys move between the
// squares of the 3 x 3 grid and Space or Enter plays the focused square.
// Only the keyboard gives a square the focus; a click leaves it where it is.
#include "ui/board_controls.h"

#include <QKeyEvent>

namespace {

constexpr int side = 3;

// The square an arrow key leads to from cell, or cell itself at an edge.
int neighbour(int cell, int key)
{
    const int row = (cell - 1) / side;
    const int column = (cell - 1) % side;
    switch (key) {
    case Qt::Key_Left: return column > 0 ? cell - 1 : cell;
    case Qt::Key_Right: return column < side - 1 ? cell + 1 : cell;
    case Qt::Key_Up: return row > 0 ? cell - side : cell;
    case Qt::Key_Down: return row < side - 1 ? cell + side : cell;
    default: return 0;
    }
}

} // namespace

void TForm1::setUpBoardKeys()
{
    for (int cell = 1; cell <= game::cellCount; ++cell)
        (this->*boardCell(cell).square)->onKey = [this, cell](const QKeyEvent &key) { return squareKey(cell, key); };
    focusSquare(1, false);
}

void TForm1::focusSquare(int cell, bool focus)
{
    // A roving stop: the square last visited is the board's stop in the
    // chain; the others are reached by the arrows only.
    platform::Label *square = this->*boardCell(cell).square;
    square->setFocusPolicy(Qt::TabFocus);
    if (focus)
        square->setFocus(Qt::OtherFocusReason);
    for (const BoardControls &controls : boardControls)
        if (this->*controls.square != square)
            (this->*controls.square)->setFocusPolicy(Qt::NoFocus);
}

int TForm1::focusedSquare() const
{
    for (int cell = 1; cell <= game::cellCount; ++cell)
        if ((this->*boardCell(cell).square)->hasFocus())
            return cell;
    return 0;
}

bool TForm1::squareKey(int cell, const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (const int next = neighbour(cell, key.key())) {
        focusSquare(next, true);
        return true;
    }
    if (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        platform::fire((this->*boardCell(cell).square)->onClick);
        return true;
    }
    return false;
}
