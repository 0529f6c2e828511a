/*
 * Maps a few family names to fonts commonly found on Linux and builds QFont objects from a
 * FontSpec. The substitutions apply to any font Qt matches after registerFontSubstitutes has run.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace platform {

void registerFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               QStringList{QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont makeFont(const FontSpec &spec)
{
    // The family is taken as Latin-1 bytes. The size is set in pixels rather than points, so a
    // font's height does not change with the screen's resolution.
    QFont font(QString::fromLatin1(spec.family));
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

} // namespace platform
