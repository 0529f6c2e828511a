// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/image_box.h"

#include "platform/pictures/jpeg_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageBox::ImageBox(QWidget *parent) : QWidget(parent) {}

void ImageBox::loadFromFile(const QString &fileName)
{
    // The picture is loaded for the box's current size, and whatever jpeg::loadTopLeft returns is
    // passed to setPicture.
    setPicture(jpeg::loadTopLeft(fileName, size()));
}

void ImageBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    // A null picture paints nothing, so what lies beneath shows through.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

// Accepting the press keeps it from the form's client, so a press on the picture never counts as a
// click on the bare form.
void ImageBox::mousePressEvent(QMouseEvent *event) { event->accept(); }

} // namespace platform
