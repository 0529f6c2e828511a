// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/panel.h"

#include "platform/controls/colours.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    // The panel never takes focus, whether by click or by Tab.
    setFocusPolicy(Qt::NoFocus);
}

void Panel::setColor(const QColor &color)
{
    color_ = color;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill covers the whole rectangle. The bevel is drawn on a rectangle shrunk by one pixel
    // so that the bottom and right lines sit on the last pixel row and column.
    painter.fillRect(rect(), color_);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(colours::clBtnHighlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(colours::clBtnShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// Accepting the press keeps it from reaching the parent widget.
void Panel::mousePressEvent(QMouseEvent *event) { event->accept(); }

} // namespace platform
