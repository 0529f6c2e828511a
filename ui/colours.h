#pragma once

#include <QColor>

// The window's colours. The desktop colours (window text, desktop
// background, hot-tracked item, button face) are fixed to the values of the
// classic desktop scheme.
namespace colours {

inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clGray{128, 128, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clBlack{0, 0, 0};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clBackground{0, 128, 128};
inline const QColor clHotLight{0, 102, 204};
inline const QColor clBtnFace{212, 208, 200};

} // namespace colours
