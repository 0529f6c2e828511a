// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/fonts.h"

#include <QStringList>

namespace platform {

// Registers, for each of three window families, an ordered list of installed families that Qt's
// font matching tries in its place when that family is missing. Fonts built afterwards by makeFont
// resolve through these lists.
void registerFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               QStringList{QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

// The family name is read as Latin-1 bytes. pixelHeight goes to setPixelSize, so the size is in
// device pixels, not points, and does not follow the screen's scaling. Bold and italic are set as
// plain flags.
QFont makeFont(const FontSpec &font)
{
    QFont made(QString::fromLatin1(font.family));
    made.setPixelSize(font.pixelHeight);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    return made;
}

} // namespace platform
