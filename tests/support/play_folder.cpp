// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/play_folder.h"

#include <QFile>
#include <QTest>

#include <ftw.h>
#include <sys/stat.h>
#include <cstdio>

// Joins the assets folder fixed at build time with a relative name, so "pictures/x.jpg" becomes
// that folder followed by "/pictures/x.jpg".
QString assetPath(const QString &relative)
{
    return QStringLiteral(BKE_ASSETS_DIR "/") + relative;
}

// The old working folder is recorded before anything changes so that the destructor can go back to
// it. The pictures are copied by full path, and only then does the process move into the folder,
// so that the relative names the program and the tests use land here.
PlayFolder::PlayFolder() : previous_(QDir::currentPath())
{
    // Without a temporary folder no test can run, so qFatal ends the process.
    if (!dir_.isValid())
        qFatal("cannot make a temporary folder");
    copyAsset(QStringLiteral("pictures/x.jpg"), QStringLiteral("x.jpg"));
    copyAsset(QStringLiteral("pictures/o.jpg"), QStringLiteral("o.jpg"));
    QDir::setCurrent(dir_.path());
}

PlayFolder::~PlayFolder()
{
    // The process leaves the folder before it is deleted, so that it does not stay in a folder
    // being removed.
    QDir::setCurrent(previous_);
    // By the bytes of each name: Qt's own removal cannot name what is not
    // valid UTF-8, and tests make such names.
    ::nftw(QFile::encodeName(dir_.path()).constData(),
           [](const char *entry, const struct stat *, int, FTW *) { return ::remove(entry); }, 16,
           FTW_DEPTH | FTW_PHYS);
}

// An empty name gives the folder itself.
QString PlayFolder::path(const QString &name) const
{
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

// An existing file is truncated; a failed open or a short write ends the process.
void PlayFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path(name)));
}

// A missing or unreadable file gives the same empty array as a file of zero bytes.
QByteArray PlayFolder::read(const QString &name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The result is ignored, so removing a name that is not there is no error.
void PlayFolder::remove(const QString &name) const { QFile::remove(path(name)); }

// Creates each level in turn below the folder, so "a/b" makes the folder's "a" and then "a/b". A
// level that already exists makes mkdir fail, and the result is empty.
QByteArray PlayFolder::makeFolders(const QByteArray &relative) const
{
    QByteArray path = QFile::encodeName(dir_.path());
    for (const QByteArray &level : relative.split('/')) {
        path += '/' + level;
        if (::mkdir(path.constData(), 0755) != 0)
            return {};
    }
    return path;
}

void PlayFolder::copyAsset(const QString &asset, const QString &name) const
{
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path(name));
    if (!QFile::copy(assetPath(asset), path(name)))
        qFatal("cannot copy %s", qPrintable(asset));
    // Sets the copy to owner read and write whatever the asset's own mode, so later writes and
    // removals in the test work.
    QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
}
