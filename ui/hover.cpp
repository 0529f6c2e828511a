// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_controls.h"
#include "platform/controls/colours.h"

#include <QCursor>

void TForm1::hover(int cell, bool entering)
{
    const BoardControls &controls = boardCell(cell);
    const QColor &lit = controls.oddSquare ? platform::colours::clSkyBlue : platform::colours::clFuchsia;
    (this->*controls.square)->setColor(entering ? lit : platform::colours::clGray);
}

void TForm1::lightSquareUnderPointer()
{
    // Under X a square under the resting pointer is entered again when a box
    // closes; under Wayland nothing comes until the pointer moves, so the
    // square is looked up where the compositor last said the pointer was.
    const QPoint pointer = QCursor::pos();
    for (const BoardControls &controls : boardControls) {
        platform::Label *square = this->*controls.square;
        if (square->isVisible() && square->rect().contains(square->mapFromGlobal(pointer)))
            platform::fire(square->onMouseEnter);
    }
}

void TForm1::Square1MouseEnter(QObject *) { hover(1, true); }
void TForm1::Square1MouseLeave(QObject *) { hover(1, false); }
void TForm1::Square2MouseEnter(QObject *) { hover(2, true); }
void TForm1::Square2MouseLeave(QObject *) { hover(2, false); }
void TForm1::Square3MouseEnter(QObject *) { hover(3, true); }
void TForm1::Square3MouseLeave(QObject *) { hover(3, false); }
void TForm1::Square4MouseEnter(QObject *) { hover(4, true); }
void TForm1::Square4MouseLeave(QObject *) { hover(4, false); }
void TForm1::Square5MouseEnter(QObject *) { hover(5, true); }
void TForm1::Square5MouseLeave(QObject *) { hover(5, false); }
void TForm1::Square6MouseEnter(QObject *) { hover(6, true); }
void TForm1::Square6MouseLeave(QObject *) { hover(6, false); }
void TForm1::Square7MouseEnter(QObject *) { hover(7, true); }
void TForm1::Square7MouseLeave(QObject *) { hover(7, false); }
void TForm1::Square8MouseEnter(QObject *) { hover(8, true); }
void TForm1::Square8MouseLeave(QObject *) { hover(8, false); }
void TForm1::Square9MouseEnter(QObject *) { hover(9, true); }
void TForm1::Square9MouseLeave(QObject *) { hover(9, false); }
