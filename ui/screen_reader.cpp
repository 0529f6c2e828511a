// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are told of what changes with the game: each square's
// number and content (in its name, which every reader reads) with whose turn
// it is (its description), its press action; the counts; which turn picture
// tells the truth (at a round's start both show, but X is to move); and each
// move as it is made. The other controls carry their names from the layout
// table.
#include "ui/board_controls.h"

#include "platform/controls/accessible.h"

#include <QCoreApplication>

namespace {

QString cellValue(int cell)
{
    const std::string &value = game::cell(cell);
    if (value == game::rules(game::Player::X).mark)
        return QStringLiteral("X");
    if (value == game::rules(game::Player::O).mark)
        return QStringLiteral("O");
    return QCoreApplication::translate("ScreenReader", "leeg");
}

QString mickeysTurn() { return QCoreApplication::translate("ScreenReader", "Mickey is aan de beurt"); }
QString donaldsTurn() { return QCoreApplication::translate("ScreenReader", "Donald is aan de beurt"); }

QString turnText()
{
    return game::isToMove(game::Player::X) ? mickeysTurn() : donaldsTurn();
}

QString squareName(int cell)
{
    return QCoreApplication::translate("ScreenReader", "Vak %1, %2").arg(cell).arg(cellValue(cell));
}

} // namespace

void TForm1::describeForScreenReaders()
{
    platform::describe(this, {.role = QAccessible::Window, .name = [this] { return windowTitle(); }});
    for (int cell = 1; cell <= game::cellCount; ++cell) {
        platform::Label *square = this->*boardCell(cell).square;
        platform::describe(square, {.role = QAccessible::Button,
                                    .name = [cell] { return squareName(cell); },
                                    .value = [cell] { return cellValue(cell); },
                                    .description = turnText,
                                    .focusable = true,
                                    .press = [square] { platform::fire(square->onClick); }});
    }
    platform::describe(Image2, {.role = QAccessible::Graphic,
                                .name = mickeysTurn,
                                .showing = [] { return game::isToMove(game::Player::X); }});
    platform::describe(Image1, {.role = QAccessible::Graphic,
                                .name = donaldsTurn,
                                .showing = [] { return game::isToMove(game::Player::O); }});
    platform::describe(Label4, {.role = QAccessible::StaticText, .name = [this] {
                                    return QCoreApplication::translate("ScreenReader", "Mickey: %1 gewonnen")
                                        .arg(Label4->caption());
                                }});
    platform::describe(Label5, {.role = QAccessible::StaticText, .name = [this] {
                                    return QCoreApplication::translate("ScreenReader", "Donald: %1 gewonnen")
                                        .arg(Label5->caption());
                                }});
}

void TForm1::announceMove(int cell)
{
    announcer_->say(squareName(cell)); // the square holds the mark just made
}

void TForm1::announceBoard()
{
    for (const BoardControls &controls : boardControls)
        platform::announceChange(this->*controls.square);
    for (QWidget *control : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label5)})
        platform::announceChange(control);
}
