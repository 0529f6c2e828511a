// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form_layout.h"

#include "platform/controls/accessible.h"
#include "platform/controls/text_colour.h"

#include "platform/desktop/fonts.h"
#include "platform/controls/colours.h"

#include <QCoreApplication>

#include <array>

namespace form_layout {
namespace {

using namespace platform::colours;
using T = TForm1;

// Each row creates one control of the type its field points to. Rows are created in table order,
// and that order matters twice. A row naming a parent must come after the parent's own row, since
// create reads the parent from the form field that row filled in. Among children of one parent, a
// later row lies above an earlier one. panel1 therefore precedes every board row.
const ControlRow rows[] = {
    {.name = "Label1", .field = &T::Label1, .place = {360, 80, 420, 43},
     .text = QT_TRANSLATE_NOOP("Window", "Boter, kaas en eieren"),
     .font = FontId::Title, .textColour = clFuchsia, .colour = clSkyBlue, .autoSize = true},
    {.name = "Label4", .field = &T::Label4, .place = {904, 192, 13, 22}, .text = "0",
     .font = FontId::ScoreDigits, .textColour = clPurple, .colour = clSkyBlue, .autoSize = true,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Mickey: gewonnen")},
    {.name = "Label5", .field = &T::Label5, .place = {904, 240, 13, 22}, .text = "0",
     .font = FontId::ScoreDigits, .textColour = clPurple, .colour = clSkyBlue, .autoSize = true,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Donald: gewonnen")},
    {.name = "Image1", .field = &T::Image1, .place = {344, 288, 83, 75},
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Donald is aan de beurt")},
    {.name = "Image2", .field = &T::Image2, .place = {344, 176, 81, 73},
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Mickey is aan de beurt")},
    {.name = "Label2", .field = &T::Label2, .place = {776, 192, 95, 22},
     .text = QT_TRANSLATE_NOOP("Window", "X Mickey:"),
     .font = FontId::PlayerName, .textColour = clPurple, .colour = clSkyBlue, .autoSize = true},
    {.name = "Label3", .field = &T::Label3, .place = {776, 240, 97, 22},
     .text = QT_TRANSLATE_NOOP("Window", "O Donald:"),
     .font = FontId::PlayerName, .textColour = clPurple, .colour = clSkyBlue, .autoSize = true},
    {.name = "Label6", .field = &T::Label6, .place = {1008, 112, 94, 19},
     .text = QT_TRANSLATE_NOOP("Window", "Highscores"),
     .font = FontId::Heading, .textColour = clWindowText, .colour = clSkyBlue, .autoSize = true},
    {.name = "Button1X", .field = &T::Button1X, .place = {784, 8, 49, 33}, .text = "Button1X",
     .visible = false, .onClick = &T::Button1XClick},
    {.name = "panel1", .field = &T::panel1, .place = {432, 136, 289, 273}, .colour = clBackground,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Speelbord")},

    // The board: each square after the picture of its own cell, so it lies above it.
    {.name = "Image7", .field = &T::Image7, .place = {8, 184, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 7")},
    {.name = "Image5", .field = &T::Image5, .place = {104, 184, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 8")},
    {.name = "Image11", .field = &T::Image11, .place = {200, 184, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 9")},
    {.name = "Image8", .field = &T::Image8, .place = {8, 96, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 4")},
    {.name = "Image6", .field = &T::Image6, .place = {104, 96, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 5")},
    {.name = "Image10", .field = &T::Image10, .place = {200, 96, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 6")},
    {.name = "Image9", .field = &T::Image9, .place = {200, 8, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 3")},
    {.name = "Square4", .field = &T::Square4, .place = {8, 96, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square4Click,
     .onMouseEnter = &T::Square4MouseEnter, .onMouseLeave = &T::Square4MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 4")},
    {.name = "Image4", .field = &T::Image4, .place = {104, 8, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 2")},
    {.name = "Image3", .field = &T::Image3, .place = {8, 8, 81, 81}, .parent = &T::panel1,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Plaatje van vak 1")},
    {.name = "Square1", .field = &T::Square1, .place = {8, 8, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square1Click,
     .onMouseEnter = &T::Square1MouseEnter, .onMouseLeave = &T::Square1MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 1")},
    {.name = "Square2", .field = &T::Square2, .place = {104, 8, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square2Click,
     .onMouseEnter = &T::Square2MouseEnter, .onMouseLeave = &T::Square2MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 2")},
    {.name = "Square3", .field = &T::Square3, .place = {200, 8, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square3Click,
     .onMouseEnter = &T::Square3MouseEnter, .onMouseLeave = &T::Square3MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 3")},
    {.name = "Square6", .field = &T::Square6, .place = {200, 96, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square6Click,
     .onMouseEnter = &T::Square6MouseEnter, .onMouseLeave = &T::Square6MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 6")},
    {.name = "Square9", .field = &T::Square9, .place = {200, 184, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square9Click,
     .onMouseEnter = &T::Square9MouseEnter, .onMouseLeave = &T::Square9MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 9")},
    {.name = "Square8", .field = &T::Square8, .place = {104, 184, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square8Click,
     .onMouseEnter = &T::Square8MouseEnter, .onMouseLeave = &T::Square8MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 8")},
    {.name = "Square7", .field = &T::Square7, .place = {8, 184, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square7Click,
     .onMouseEnter = &T::Square7MouseEnter, .onMouseLeave = &T::Square7MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 7")},
    {.name = "Square5", .field = &T::Square5, .place = {104, 96, 81, 81}, .parent = &T::panel1,
     .font = FontId::Square, .colour = clGray, .onClick = &T::Square5Click,
     .onMouseEnter = &T::Square5MouseEnter, .onMouseLeave = &T::Square5MouseLeave,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Vak 5")},

    {.name = "spinedit2", .field = &T::spinedit2, .place = {920, 192, 17, 22}, .visible = false,
     .onChange = &T::spinedit2Change,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Gewonnen door Donald")},
    {.name = "SpinEdit1", .field = &T::SpinEdit1, .place = {920, 232, 17, 22}, .visible = false,
     .onChange = &T::SpinEdit1Change,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Gewonnen door Mickey")},
    {.name = "Button4X", .field = &T::Button4X, .place = {786, 104, 47, 33}, .text = "Button4X",
     .visible = false, .onClick = &T::Button4XClick},
    {.name = "Button3X", .field = &T::Button3X, .place = {786, 72, 47, 33}, .text = "Button3X",
     .visible = false, .onClick = &T::Button3XClick},
    {.name = "Button5X", .field = &T::Button5X, .place = {786, 136, 47, 33}, .text = "Button5X",
     .visible = false, .onClick = &T::Button5XClick},
    {.name = "Button8X", .field = &T::Button8X, .place = {786, 232, 47, 33}, .text = "Button8X",
     .visible = false, .onClick = &T::Button8XClick},
    {.name = "Button7X", .field = &T::Button7X, .place = {786, 200, 47, 33}, .text = "Button7X",
     .visible = false, .onClick = &T::Button7XClick},
    {.name = "Button6X", .field = &T::Button6X, .place = {786, 168, 47, 33}, .text = "Button6X",
     .visible = false, .onClick = &T::Button6XClick},
    {.name = "Button9X", .field = &T::Button9X, .place = {786, 264, 47, 33}, .text = "Button9X",
     .visible = false, .onClick = &T::Button9XClick},
    {.name = "Button2X", .field = &T::Button2X, .place = {786, 40, 47, 33}, .text = "Button2X",
     .visible = false, .onClick = &T::Button2XClick},
    {.name = "Button1O", .field = &T::Button1O, .place = {834, 8, 47, 33}, .text = "Button1O",
     .visible = false, .onClick = &T::Button1OClick},
    {.name = "Button2O", .field = &T::Button2O, .place = {834, 40, 47, 33}, .text = "Button2O",
     .visible = false, .onClick = &T::Button2OClick},
    {.name = "Button3O", .field = &T::Button3O, .place = {834, 72, 47, 33}, .text = "Button3O",
     .visible = false, .onClick = &T::Button3OClick},
    {.name = "Button4O", .field = &T::Button4O, .place = {834, 104, 47, 33}, .text = "Button4O",
     .visible = false, .onClick = &T::Button4OClick},
    {.name = "Button5O", .field = &T::Button5O, .place = {834, 136, 47, 33}, .text = "Button5O",
     .visible = false, .onClick = &T::Button5OClick},
    {.name = "Button6O", .field = &T::Button6O, .place = {834, 168, 47, 33}, .text = "Button6O",
     .visible = false, .onClick = &T::Button6OClick},
    {.name = "Button7O", .field = &T::Button7O, .place = {834, 200, 47, 33}, .text = "Button7O",
     .visible = false, .onClick = &T::Button7OClick},
    {.name = "Button8O", .field = &T::Button8O, .place = {834, 232, 47, 33}, .text = "Button8O",
     .visible = false, .onClick = &T::Button8OClick},
    {.name = "Button9O", .field = &T::Button9O, .place = {834, 264, 47, 33}, .text = "Button90",
     .visible = false, .onClick = &T::Button9OClick},
    {.name = "Xwint", .field = &T::Xwint, .place = {832, 312, 17, 33}, .text = "Xwint",
     .visible = false, .onClick = &T::XwintClick},
    {.name = "Owint", .field = &T::Owint, .place = {816, 312, 17, 33}, .text = "Owint",
     .visible = false, .onClick = &T::OwintClick},
    {.name = "NiemWint", .field = &T::NiemWint, .place = {848, 312, 17, 33}, .text = "NiemWint",
     .visible = false, .onClick = &T::NiemWintClick},
    {.name = "Button3", .field = &T::Button3, .place = {760, 160, 201, 25},
     .text = QT_TRANSLATE_NOOP("Window", "&Helemaal opnieuw beginnen"), .font = FontId::Command,
     .textColour = clWindowText, .onClick = &T::Button3Click},
    {.name = "MP3Player", .field = &T::MP3Player, .place = {176, 72, 85, 33},
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Muziekspeler")},
    {.name = "Button1", .field = &T::Button1, .place = {760, 128, 201, 25},
     .text = QT_TRANSLATE_NOOP("Window", "&Ronde opnieuw spelen"), .font = FontId::Command, .textColour = clBlack,
     .onClick = &T::Button1Click},
    {.name = "Button2", .field = &T::Button2, .place = {760, 296, 201, 49},
     .text = QT_TRANSLATE_NOOP("Window", "&Stoppen met het spel"), .font = FontId::Command, .textColour = clWindowText,
     .onClick = &T::Button2Click},
    {.name = "mp3list", .field = &T::mp3list, .place = {8, 136, 289, 273}, .colour = clHotLight,
     .onClick = &T::mp3listClick,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Muziekbestanden")},
    {.name = "btnOpenFolder", .field = &T::btnOpenFolder, .place = {16, 72, 145, 33},
     .text = QT_TRANSLATE_NOOP("Window", "&Voeg muziek toe"), .font = FontId::MusicButton, .textColour = clWindowText,
     .onClick = &T::btnOpenFolderClick},
    {.name = "Txtfolder", .field = &T::Txtfolder, .place = {32, 112, 45, 17}, .text = "Txtfolder",
     .visible = false,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Muziekmap")},
    {.name = "Panel2", .field = &T::Panel2, .place = {304, 8, 17, 505}, .colour = clBtnFace,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Scheidingslijn")},
    {.name = "chkComputer", .field = &T::chkComputer, .place = {760, 368, 201, 21},
     .text = QT_TRANSLATE_NOOP("Window", "&Donald is de computer"), .font = FontId::Command, .textColour = clWindowText,
     .onClick = &T::chkComputerClick},
    {.name = "lblLevel", .field = &T::lblLevel, .place = {760, 398, 57, 17},
     .text = QT_TRANSLATE_NOOP("Window", "&Niveau:"),
     .font = FontId::Command, .textColour = clWindowText},
    {.name = "cmbLevel", .field = &T::cmbLevel, .place = {820, 396, 141, 21},
     .text = QT_TRANSLATE_NOOP("Window", "Makkelijk|Gewoon|Onverslaanbaar"), .font = FontId::Command,
     .onChange = &T::cmbLevelChange, .accessibleName = QT_TRANSLATE_NOOP("Window", "Niveau")},
    {.name = "Highscore", .field = &T::Highscore, .place = {1008, 136, 201, 273},
     .font = FontId::Memo, .textColour = clWindowText, .colour = clHotLight,
     .accessibleName = QT_TRANSLATE_NOOP("Window", "Highscores")},
};

// Maps a font id to the spec that platform::makeFont turns into a QFont: a family, a size and two
// flags, all fixed per id.
platform::FontSpec fontSpec(FontId id)
{
    switch (id) {
    // The base font of the form's client area, set by build. create never applies it to a control,
    // so controls with this id inherit it from their parent.
    case FontId::Window: return {"MS Sans Serif", 11, false, false};
    case FontId::Title: return {"Bookman Old Style", 37, true, true};
    case FontId::ScoreDigits: return {"Bookman Old Style", 19, true, false};
    case FontId::PlayerName: return {"Bookman Old Style", 19, true, true};
    case FontId::Heading: return {"Bookman Old Style", 16, true, true};
    case FontId::Command: return {"Bookman Old Style", 13, true, true};
    case FontId::MusicButton: return {"Bookman Old Style", 12, true, true};
    case FontId::Memo: return {"MS Sans Serif", 16, true, false};
    case FontId::Square: return {"Arial Black", 27, false, false};
    }
    // Every enumerator returns inside the switch, so this is reached only for a value outside
    // them, such as one made by a cast. It falls back to the base font.
    return {"MS Sans Serif", 11, false, false};
}

// Binds one event of a control to a handler of the form, with the control as
// the sender.
void bindEvent(platform::Event &event, TForm1 &form, Handler handler, QObject *sender)
{
    // A null member pointer leaves the event as it was, so rows that name no handler bind nothing.
    // The lambda holds the form by reference and the sender by pointer, so the event must not fire
    // after either is gone.
    if (handler)
        event = [&form, handler, sender] { (form.*handler)(sender); };
}

// The layout's texts are Dutch, the source language of the translations.
QString windowText(const char *text) { return QCoreApplication::translate("Window", text); }

// Set-up for labels, which include the nine squares that take the board's clicks and hover events.
void configure(platform::Label &label, const ControlRow &row, TForm1 &form)
{
    label.setCaption(windowText(row.text));
    label.setColor(row.colour);
    // A default QColor is invalid, so a row that names no text colour keeps the label's own.
    if (row.textColour.isValid())
        label.setTextColor(row.textColour);
    label.setAutoSize(row.autoSize);
    // The sender is the label itself, so a handler that reads its argument gets the control that
    // fired.
    bindEvent(label.onClick, form, row.onClick, &label);
    bindEvent(label.onMouseEnter, form, row.onMouseEnter, &label);
    bindEvent(label.onMouseLeave, form, row.onMouseLeave, &label);
}

// Pictures need nothing beyond what create does; their content is loaded later, when a move is
// made.
void configure(platform::ImageBox &, const ControlRow &, TForm1 &) {}

// Panels take only their background colour from the row.
void configure(platform::Panel &panel, const ControlRow &row, TForm1 &)
{
    panel.setColor(row.colour);
}

// Buttons take their translated text and, when given, a text colour. An '&' in the text marks the
// accelerator letter.
void configure(platform::Button &button, const ControlRow &row, TForm1 &form)
{
    button.setText(windowText(row.text));
    if (row.textColour.isValid())
        button.setTextColor(row.textColour);
    bindEvent(button.onClick, form, row.onClick, &button);
}

// Tab leaves the high-score memo instead of being typed into it, so the memo stays an ordinary
// stop in the tab chain.
void configure(platform::Memo &memo, const ControlRow &row, TForm1 &)
{
    memo.setColor(row.colour);
    memo.setTabChangesFocus(true);
}

// The music list gets its colour and its click handler. Its keys are left to it, as digitKey skips
// it.
void configure(platform::ListBox &list, const ControlRow &row, TForm1 &form)
{
    list.setColor(row.colour);
    bindEvent(list.onClick, form, row.onClick, &list);
}

// Static text takes only its translated caption.
void configure(platform::StaticText &text, const ControlRow &row, TForm1 &)
{
    text.setCaption(windowText(row.text));
}

void configure(platform::SpinEdit &spin, const ControlRow &row, TForm1 &form)
{
    spin.setBounds(0, 0);
    // The two spin edits are hidden rows and are reached through their change handlers only.
    bindEvent(spin.onChange, form, row.onChange, &spin);
}

// The level's label, which build pairs with cmbLevel as its buddy, so its accelerator letter moves
// the focus to the drop-down.
void configure(platform::BuddyLabel &label, const ControlRow &row, TForm1 &)
{
    label.setText(windowText(row.text));
    // The colour is set through a helper rather than a member of the label.
    if (row.textColour.isValid())
        platform::setTextColour(label, row.textColour);
}

// The items, in order, are the text's parts between '|'.
void configure(platform::ComboBox &list, const ControlRow &row, TForm1 &form)
{
    // The whole string is translated first and then split, so a translation must keep the
    // separators. "Makkelijk|Gewoon|Onverslaanbaar" gives three items at indexes 0, 1 and 2.
    // computerMoves casts the current index to game::Level, so this order is the order of the
    // levels.
    list.addItems(windowText(row.text).split(QLatin1Char('|')));
    bindEvent(list.onChange, form, row.onChange, &list);
}

void configure(platform::CheckBox &box, const ControlRow &row, TForm1 &form)
{
    box.setText(windowText(row.text));
    // Unlike the other kinds, the text colour is set without checking it is valid. The computer's
    // box row always gives one.
    box.setTextColor(row.textColour);
    // Tab and its accelerator reach it; a click leaves the focus where it
    // was, so the buttons' letters keep working.
    box.setFocusPolicy(Qt::TabFocus);
    bindEvent(box.onClick, form, row.onClick, &box);
}

// The media bar gets its device factory from the form, so it must be created after the form can
// supply one.
void configure(platform::MediaPlayerBar &bar, const ControlRow &, TForm1 &form)
{
    bar.setDeviceFactory(form.mediaDevices());
}

// Our own controls tell screen readers what they are (Qt's own controls do
// by themselves): a label is a label, a picture an image, a panel a group.
void describeRole(QWidget *control, QAccessible::Role role)
{
    // The name is read through a lambda at the moment a screen reader asks, so a later
    // setAccessibleName is picked up without describing the control again.
    platform::describe(control, {.role = role, .name = [control] { return control->accessibleName(); }});
}
void describeRole(platform::Label &label) { describeRole(&label, QAccessible::StaticText); }
void describeRole(platform::ImageBox &picture) { describeRole(&picture, QAccessible::Graphic); }
void describeRole(platform::Panel &panel) { describeRole(&panel, QAccessible::Grouping); }
// Overload resolution picks one of the three above for our own label, picture and panel types.
// Every other control falls through to this one and is left as Qt describes it.
void describeRole(QWidget &) {}

// The steps run in a fixed order. The field is filled before configure runs, so later rows can use
// it as their parent. The font is set before configure and describeRole. Hiding comes last.
template <typename Control>
void create(TForm1 &form, Control *TForm1::*field, const ControlRow &row)
{
    // Without a parent, the control goes on the form's client area. Only panel1 is named as a
    // parent in this table.
    QWidget *parent = row.parent ? static_cast<QWidget *>(form.*(row.parent)) : form.client();
    auto *control = new Control(parent);
    form.*field = control;
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(row.place);
    // Without its own accessible name, a control is named by its translated text with the
    // accelerator marks removed. For example, "&Ronde opnieuw spelen" is spoken as "Ronde opnieuw
    // spelen".
    control->setAccessibleName(row.accessibleName ? windowText(row.accessibleName)
                                                  : windowText(row.text).remove(QLatin1Char('&')));
    // The base font is left out so that those controls keep inheriting it from the client area.
    if (row.font != FontId::Window)
        control->setFont(platform::makeFont(fontSpec(row.font)));
    configure(*control, row, form);
    describeRole(*control);
    // Hidden rows, such as the eighteen move buttons and the three win buttons, still exist. Their
    // handlers are called directly through member pointers.
    if (!row.visible)
        control->hide();
}

} // namespace

// Exposes the table read-only, in creation order.
std::span<const ControlRow> controls() { return rows; }

// The stops in Tab order, from Button1 to cmbLevel.
QList<QWidget *> tabOrder(const TForm1 &form)
{
    // The board is one stop: of its squares in reading order, only the one
    // last visited takes Tab (ui/board_keys.cpp).
    return {form.Button1, form.Button2, form.Button3, form.MP3Player, form.mp3list, form.btnOpenFolder,
            form.Highscore, form.Square1, form.Square2, form.Square3, form.Square4, form.Square5,
            form.Square6, form.Square7, form.Square8, form.Square9, form.chkComputer, form.cmbLevel};
}

// Builds every control of the form from the table, then wires the buddy and the tab chain. Both of
// these need controls from several rows, so they wait until the loop is done.
void build(TForm1 &form)
{
    // Set before any control exists, so controls without a font of their own inherit it as they
    // are created.
    form.client()->setFont(platform::makeFont(fontSpec(FontId::Window)));
    for (const ControlRow &row : rows)
        std::visit([&](auto field) { create(form, field, row); }, row.field);
    // Done after the loop because lblLevel's row comes before cmbLevel's.
    form.lblLevel->setBuddy(form.cmbLevel);
    const QList<QWidget *> order = tabOrder(form);
    // This raises every stop to at least Tab focus, the squares included. Narrowing the board to
    // one stop that takes Tab is left to focusSquare.
    for (QWidget *stop : order)
        if (stop->focusPolicy() == Qt::NoFocus)
            stop->setFocusPolicy(Qt::TabFocus); // Qt chains only controls that take Tab
    // Links each stop to the next. The 18 stops give 17 links, and the chain ends at cmbLevel.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace form_layout
