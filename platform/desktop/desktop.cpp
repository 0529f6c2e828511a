// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/desktop.h"

#include <QtGlobal>

namespace platform {
namespace {

Desktop *installed = nullptr;

} // namespace

Desktop &desktop()
{
    // There is no fallback: qFatal ends the program when no desktop has been installed.
    if (!installed)
        qFatal("no desktop installed: main() or the test installs one before the window opens");
    return *installed;
}

void installDesktop(Desktop *desktop) { installed = desktop; }

} // namespace platform
