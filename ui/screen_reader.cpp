// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are told of the squares and the counts, which change
// with the game; the other controls, the turn pictures among them, carry
// their names from the layout table.
#include "ui/board_controls.h"

#include "platform/controls/accessible.h"

namespace {

QString cellValue(int cell)
{
    const std::string &value = game::cell(cell);
    if (value == game::rules(game::Player::X).mark)
        return QStringLiteral("X");
    if (value == game::rules(game::Player::O).mark)
        return QStringLiteral("O");
    return QStringLiteral("leeg");
}

} // namespace

void TForm1::describeForScreenReaders()
{
    for (int cell = 1; cell <= game::cellCount; ++cell)
        platform::describe(this->*boardCell(cell).square,
                           {QAccessible::Button, [cell] { return QStringLiteral("Vak %1").arg(cell); },
                            [cell] { return cellValue(cell); }});
    platform::describe(Label4, {QAccessible::StaticText,
                                [this] { return QStringLiteral("Mickey: %1 gewonnen").arg(Label4->caption()); },
                                {}});
    platform::describe(Label5, {QAccessible::StaticText,
                                [this] { return QStringLiteral("Donald: %1 gewonnen").arg(Label5->caption()); },
                                {}});
}

void TForm1::announceBoard()
{
    for (const BoardControls &controls : boardControls)
        platform::announceChange(this->*controls.square);
    for (QWidget *control : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label5)})
        platform::announceChange(control);
}
