// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/memo.h"

namespace platform {
namespace {

QString shown(const QString &line)
{
    // Example: a line of exactly 4000 characters stays whole; a line of 4001 shows its first 4000
    // followed by one ellipsis character.
    if (line.size() <= Memo::shownLineLength)
        return line;
    return line.left(Memo::shownLineLength) + QChar(0x2026);
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // With no undo history, replacing the whole text does not pile up copies of the old one.
    setUndoRedoEnabled(false);
}

void Memo::setLines(const QStringList &lines)
{
    // The original lines are stored before they are cut, so lines() returns them whole. Moving the
    // cursor to the end shows the last line.
    lines_ = lines;
    QStringList texts;
    for (const QString &line : lines)
        texts.append(shown(line));
    setPlainText(texts.join(QLatin1Char('\n')));
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void Memo::setColor(const QColor &color)
{
    QPalette p = palette();
    // The Base role is the background behind the text.
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

} // namespace platform
