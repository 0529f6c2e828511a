// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace platform {

// A one-line text that holds a caption.
class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

} // namespace platform
