// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/tform1.h"

#include <QPoint>

#include <memory>

// The real main window, shown and active, driven through its top-level
// window by real mouse and key events, so that every click is hit-tested as
// a player's would be.
class FormDriver {
public:
    enum class HighscoreFile { CreateEmpty, LeaveAsIs };

    explicit FormDriver(HighscoreFile file = HighscoreFile::CreateEmpty);
    ~FormDriver();

    TForm1 &form() { return *form_; }
    TForm1 *operator->() { return form_.get(); }

    platform::Label *square(int cell);
    platform::ImageBox *cellPicture(int cell);

    // Clicks the middle of a control, or a point of it, through the window.
    void click(QWidget *control, QPoint at = {-1, -1});
    void doubleClick(QWidget *control, QPoint at = {-1, -1});
    void moveTo(QWidget *control, QPoint at = {-1, -1});
    void clickSquare(int cell) { click(square(cell)); }
    void clickSquares(std::initializer_list<int> cells);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // "x" "o" "." per cell ("1" and "2" as themselves), in reading order.
    static QString board();

private:
    QPoint inWindow(QWidget *control, QPoint at) const;

    std::unique_ptr<TForm1> form_;
};
