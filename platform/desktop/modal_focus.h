// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// While a modal box or prompt is open, the keyboard stays with it: a window
// it blocks that becomes active (a click on it, where the desktop gives it
// the keyboard regardless, as Wayland compositors do) hands the activation
// straight back to the box. Under X the window manager and Qt keep it so
// already. Installed once on the running application.
void keepKeyboardWithModalBoxes();

} // namespace platform
