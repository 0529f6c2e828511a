// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/label.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Label::Label(QWidget *parent) : QWidget(parent) {}

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    fitToText();
    update();
}

void Label::setColor(const QColor &color)
{
    color_ = color;
    update();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToText();
}

void Label::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::fitToText()
{
    if (!autoSize_)
        return;
    // The height is the designed one: substitute fonts carry more leading.
    resize(std::max(1, QFontMetrics(font()).horizontalAdvance(caption_)), height());
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), color_);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    }
}

void Label::mousePressEvent(QMouseEvent *event) { clicks_.press(event); }

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicks_.release(event, rect()))
        fire(onClick);
}

void Label::mouseDoubleClickEvent(QMouseEvent *) { clicks_.doubleClick(); }

void Label::enterEvent(QEnterEvent *) { fire(onMouseEnter); }

void Label::leaveEvent(QEvent *) { fire(onMouseLeave); }

} // namespace platform
