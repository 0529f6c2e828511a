// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace platform {

// A read-only, multi-line text without scroll bars; long lines wrap. A line
// longer than shownLineLength is shown cut, with an ellipsis, so that a
// huge line cannot stall the window; lines() keeps it whole.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype shownLineLength = 4000;

    explicit Memo(QWidget *parent);

    // Shows the lines in place of what it held, scrolled to the last.
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return lines_; }
    void setColor(const QColor &color);

private:
    QStringList lines_;
};

} // namespace platform
