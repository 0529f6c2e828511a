// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/controls/click_tracker.h"
#include "platform/desktop/event_guard.h"

#include <QWidget>

#include <functional>

namespace platform {

// A text label. Opaque, it fills its rectangle with its colour; transparent,
// it paints nothing but its text and what lies beneath shows. It takes the
// clicks on its whole area. With auto size on it fits its width to its text,
// keeping its left edge. Its text is never cut: a label smaller than its
// text's width or its font's height grows to them, keeping its top-left
// corner.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    QColor color() const { return color_; }
    void setColor(const QColor &color);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    void setAutoSize(bool autoSize);
    void setTextColor(const QColor &color);
    // The room the caption's letters take when drawn from the top-left corner.
    QSize textExtent() const;

    Event onClick;
    Event onMouseEnter;
    Event onMouseLeave;
    // A key pressed while the label has the keyboard focus (which only the
    // keyboard gives it, never a click); whether it was taken. Keys it does
    // not take go on to the window.
    std::function<bool(const QKeyEvent &)> onKey;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitToText();

    QString caption_;
    QColor color_;
    bool transparent_ = false;
    bool autoSize_ = false;
    ClickTracker clicks_;
};

} // namespace platform
