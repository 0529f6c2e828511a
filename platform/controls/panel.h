// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace platform {

// A panel in its colour with a raised bevel one pixel wide. It takes its own
// clicks and holds no focus.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent);
    void setColor(const QColor &color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor color_;
};

} // namespace platform
