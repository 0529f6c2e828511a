// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/tform1.h"

#include <array>

// The board's controls, by cell number (index 0 is cell 1): the square that
// takes the clicks and its click handler, the picture control beneath it,
// the two move commands and the square's hover colour.
struct BoardControls {
    using Handler = void (TForm1::*)(QObject *);

    platform::Label *TForm1::*square;
    Handler click;
    platform::ImageBox *TForm1::*picture;
    Handler xMove;
    Handler oMove;
    bool oddSquare; // the corners and the centre light up sky blue, the others fuchsia
};

inline const std::array<BoardControls, game::cellCount> boardControls = {{
    {&TForm1::Square1, &TForm1::Square1Click, &TForm1::Image3, &TForm1::Button1XClick, &TForm1::Button1OClick, true},
    {&TForm1::Square2, &TForm1::Square2Click, &TForm1::Image4, &TForm1::Button2XClick, &TForm1::Button2OClick, false},
    {&TForm1::Square3, &TForm1::Square3Click, &TForm1::Image9, &TForm1::Button3XClick, &TForm1::Button3OClick, true},
    {&TForm1::Square4, &TForm1::Square4Click, &TForm1::Image8, &TForm1::Button4XClick, &TForm1::Button4OClick, false},
    {&TForm1::Square5, &TForm1::Square5Click, &TForm1::Image6, &TForm1::Button5XClick, &TForm1::Button5OClick, true},
    {&TForm1::Square6, &TForm1::Square6Click, &TForm1::Image10, &TForm1::Button6XClick, &TForm1::Button6OClick, false},
    {&TForm1::Square7, &TForm1::Square7Click, &TForm1::Image7, &TForm1::Button7XClick, &TForm1::Button7OClick, true},
    {&TForm1::Square8, &TForm1::Square8Click, &TForm1::Image5, &TForm1::Button8XClick, &TForm1::Button8OClick, false},
    {&TForm1::Square9, &TForm1::Square9Click, &TForm1::Image11, &TForm1::Button9XClick, &TForm1::Button9OClick, true},
}};

inline const BoardControls &boardCell(int number) { return boardControls.at(size_t(number - 1)); }
