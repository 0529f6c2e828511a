// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The game's language. Its texts are written in Dutch, the source language
// of its translations (Qt Linguist: translations/*.ts, made into .qm files
// named boter-kaas-en-eieren_<language>.qm). The user's languages are taken
// in their order: the C locale or Dutch ends the search with Dutch; the
// first other language with a translation in one of the folders is loaded;
// none found leaves Dutch. Nothing here fails: a missing or broken file is
// skipped.
namespace platform {

// The language (such as "en") whose translation the first of the folders
// holding one has for the first fitting user language, or an empty string
// for Dutch.
QString chooseLanguage(const QStringList &userLanguages, const QStringList &folders);

// Installs the chosen translation into the running application, replacing
// one installed before; returns its language ("" for Dutch).
QString installTranslation(const QStringList &userLanguages, const QStringList &folders);

} // namespace platform
