// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/spin_edit.h"

#include <algorithm>

namespace platform {

SpinEdit::SpinEdit(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

// Example: with text "abc" and minimum 3, the value reads as 3.
int SpinEdit::value() const
{
    bool ok = false;
    const int parsed = text_.toInt(&ok);
    return ok ? parsed : minValue_;
}

void SpinEdit::setValue(int value)
{
    // Example: with bounds 1 to 10, setValue(15) stores "10"; with the default bounds 0 and 0,
    // nothing is clamped.
    if (minValue_ != maxValue_)
        value = std::clamp(value, minValue_, maxValue_);
    setText(QString::number(value));
}

void SpinEdit::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    fire(onChange);
}

// New bounds do not clamp the text already held.
void SpinEdit::setBounds(int minValue, int maxValue)
{
    minValue_ = minValue;
    maxValue_ = maxValue;
}

} // namespace platform
