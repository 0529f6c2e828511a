// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/event_guard.h"

#include <QWidget>

namespace platform {

// An integer held as its decimal text. Writing a value stores its text,
// clamped to [minValue, maxValue] only when the two differ; the change event
// fires once when the text changes, never when it stays the same. A text that
// does not parse reads as minValue.
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent);

    int value() const;
    void setValue(int value);
    const QString &text() const { return text_; }
    void setText(const QString &text);
    void setBounds(int minValue, int maxValue);

    Event onChange;

private:
    QString text_ = QStringLiteral("0");
    int minValue_ = 0;
    int maxValue_ = 0;
};

} // namespace platform
