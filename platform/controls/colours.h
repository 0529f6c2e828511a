// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The named colours of the window and its controls. The desktop colours
// (window text, desktop background, hot-tracked item, button face and 3-D
// shadows) are fixed to the values of the classic desktop scheme.
namespace platform::colours {

inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clGray{128, 128, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clBackground{0, 128, 128};
inline const QColor clHotLight{0, 102, 204};
inline const QColor clBtnFace{212, 208, 200};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clBtnShadow{128, 128, 128};
inline const QColor cl3DDkShadow{64, 64, 64};

} // namespace platform::colours
