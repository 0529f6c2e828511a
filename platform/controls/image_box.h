// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// A picture control: draws its picture at the picture's own size from its
// top-left corner, clipped to its rectangle, never stretched; where the
// picture does not reach, what lies beneath shows. It takes the clicks on its
// area.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent);

    // Loads a JPEG file; the old picture stays when the load fails.
    void loadFromFile(const QString &fileName);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage picture_;
};

} // namespace platform
