// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/label.h"

#include "platform/controls/text_colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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

void Label::setTextColor(const QColor &color) { setTextColour(*this, color); }

void Label::fitToText()
{
    // The designed size stands where the text fits; where the font needs
    // more room (a substitute font's descenders, say), the label grows from
    // its top-left corner so that no letter is cut.
    setMinimumSize(0, 0);
    const QSize text = textExtent();
    if (!autoSize_)
        setMinimumSize(text);
    else if (!caption_.isEmpty())
        setMinimumHeight(text.height());
    if (autoSize_)
        resize(std::max(1, text.width()), height());
}

QSize Label::textExtent() const
{
    if (caption_.isEmpty())
        return {0, 0};
    // Drawn from the top-left corner: the ink reaches the baseline (the
    // ascent) plus what hangs below it, and the advance or an overhang.
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(caption_);
    return {std::max(metrics.horizontalAdvance(caption_), ink.right() + 1),
            metrics.ascent() + std::max(0, ink.bottom()) + 1};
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
    if (hasFocus()) {
        // The style's dotted frame, one pixel wide, just inside the edge.
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (onKey && onKey(*event))
        return;
    QWidget::keyPressEvent(event); // on to the window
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
