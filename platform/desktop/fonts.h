// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Maps the window's font families onto fonts a Debian desktop has:
// "Bookman Old Style" onto URW Bookman, "MS Sans Serif" and "Arial Black"
// onto DejaVu Sans (or Liberation Sans).
void registerFontSubstitutes();

struct FontSpec {
    const char *family;
    int pixelHeight; // character height without internal leading
    bool bold;
    bool italic;
};

QFont makeFont(const FontSpec &font);

} // namespace platform
