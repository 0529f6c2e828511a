// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/tform1.h"

#include <QColor>
#include <QRect>

#include <span>
#include <variant>

// The window's controls as data, in creation order: a later control lies
// above an earlier one it overlaps. Each row names its field of TForm1 (the
// field's type is the control's class), its parent, place and size in
// pixels, text, font, colours, visibility, the handlers of its events and
// its name for screen readers.
namespace form_layout {

enum class FontId { Window, Title, ScoreDigits, PlayerName, Heading, Command, MusicButton, Memo, Square };

using Handler = void (TForm1::*)(QObject *);
using Field = std::variant<platform::Label *TForm1::*, platform::ImageBox *TForm1::*,
                           platform::Panel *TForm1::*, platform::Button *TForm1::*,
                           platform::GlyphButton *TForm1::*, platform::Memo *TForm1::*,
                           platform::ListBox *TForm1::*, platform::StaticText *TForm1::*,
                           platform::SpinEdit *TForm1::*, platform::MediaPlayerBar *TForm1::*,
                           platform::CheckBox *TForm1::*, platform::BuddyLabel *TForm1::*,
                           platform::ComboBox *TForm1::*>;

struct ControlRow {
    const char *name;
    Field field;
    QRect place;
    platform::Panel *TForm1::*parent = nullptr; // nullptr: the window
    const char *text = "";
    FontId font = FontId::Window;
    QColor textColour{};
    QColor colour{};
    bool visible = true;
    bool autoSize = false;
    Handler onClick = nullptr;
    Handler onMouseEnter = nullptr;
    Handler onMouseLeave = nullptr;
    Handler onChange = nullptr;
    // What screen readers call the control; nullptr: its text without "&".
    const char *accessibleName = nullptr;
};

std::span<const ControlRow> controls();

// The visible tab stops in focus order.
QList<QWidget *> tabOrder(const TForm1 &form);

// Creates every control of the table on the form, with its settings and
// event bindings.
void build(TForm1 &form);

} // namespace form_layout
