// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <memory>

namespace platform {
namespace {

// A file name is folder + '/' + baseName + language + ".qm": folder "tr" and language "en" give
// "tr/boter-kaas-en-eieren_en.qm".
const QString baseName = QStringLiteral("boter-kaas-en-eieren_");

// The folders are tried in their order, and the first one holding a regular file of that name
// wins. An empty string means no folder has one.
QString fileFor(const QString &language, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString file = folder + QLatin1Char('/') + baseName + language + QStringLiteral(".qm");
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

// Holds the one installed translator. QCoreApplication keeps only a pointer, so the translator
// must live here for as long as it is installed.
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

struct Choice {
    QString language; // empty: Dutch
    QString file;
};

// The languages are taken in order. "C", "POSIX" or any Dutch variant stops the search with Dutch.
// A language without a file is skipped: ["fr", "en-GB"] with only an "en" file gives {"en", file},
// and no match at all gives Dutch.
Choice choose(const QStringList &userLanguages, const QStringList &folders)
{
    for (const QString &language : userLanguages) {
        if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
            return {};
        // The name is cut at the first '-', then at the first '_', then lowercased: "pt_BR.UTF-8"
        // becomes "pt_BR.UTF", then "pt".
        const QString base = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (base == QLatin1String("nl"))
            return {};
        if (QString file = fileFor(base, folders); !file.isEmpty())
            return {base, file};
    }
    return {};
}

} // namespace

QString chooseLanguage(const QStringList &userLanguages, const QStringList &folders)
{
    return choose(userLanguages, folders).language;
}

QString installTranslation(const QStringList &userLanguages, const QStringList &folders)
{
    // The old translator is removed before choosing, so a call that ends in Dutch or in a failed
    // load leaves no translation installed.
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    const Choice choice = choose(userLanguages, folders);
    if (choice.language.isEmpty())
        return {};
    auto translator = std::make_unique<QTranslator>();
    // A file that fails to load gives Dutch. Later user languages are not tried.
    if (!translator->load(choice.file))
        return {};
    QCoreApplication::installTranslator(translator.get());
    // Ownership moves into the static only after the translator is installed, so a failed call
    // leaves the stored pointer empty.
    installed() = std::move(translator);
    return choice.language;
}

} // namespace platform
