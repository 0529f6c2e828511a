// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/paths.h"

#include "platform/files/regular_file.h"

#include <QCoreApplication>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The working folder as last seen by name, with its identity, so that a
// folder removed meanwhile still has the name it was found by.
struct KnownFolder {
    QByteArray name;
    // These stay zero until getcwd first succeeds; sameFolder checks for a non-empty name, so
    // zeros never match.
    dev_t device = 0;
    ino_t inode = 0;
};

// Function-local static shared by every call: it is written only when getcwd succeeds and read
// when it fails.
KnownFolder &known()
{
    static KnownFolder folder;
    return folder;
}

bool sameFolder(const struct stat &info, const KnownFolder &folder)
{
    return !folder.name.isEmpty() && info.st_dev == folder.device && info.st_ino == folder.inode;
}

QByteArray currentFolderBytes()
{
    struct stat here {};
    // The identity of "." is taken first, so the name stored with it belongs to the same folder.
    // If this stat fails, the result is empty.
    if (::stat(".", &here) != 0)
        return {};
    // getcwd with a null buffer allocates the name, which is freed here. It fails for a removed
    // folder or one whose name is too long.
    if (char *bytes = ::getcwd(nullptr, 0)) {
        known() = {QByteArray(bytes), here.st_dev, here.st_ino};
        std::free(bytes);
        return known().name;
    }
    // The remembered name is given only while "." still has the same device and inode.
    return sameFolder(here, known()) ? known().name : QByteArray();
}

} // namespace

QString currentFolder() { return decodeFileName(currentFolderBytes()); }

bool currentFolderRemoved()
{
    struct stat here {};
    // A removed folder that is still the working folder has no links left, so st_nlink reads 0.
    return ::stat(".", &here) == 0 && here.st_nlink == 0;
}

QString removedFolderText()
{
    return QCoreApplication::translate("Files", "De map \"%1\" bestaat niet meer").arg(currentFolder());
}

QString absoluteFileName(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    QString folder = currentFolder();
    // With folder "/", no second slash is added: "a" becomes "/a"; with "/g" it becomes "/g/a".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

QByteArray systemPath(const QString &path)
{
    const QByteArray bytes = encodeFileName(path);
    const QByteArray folder = currentFolderBytes();
    if (!folder.isEmpty() && (bytes == folder || bytes == folder + '/'))
        return ".";
    // size > 1 leaves out "/" and an empty name. Folder "/g" turns "/g/s.txt" into "s.txt";
    // "/gx/s" stays whole because byte 2 is not '/'.
    if (folder.size() > 1 && bytes.size() > folder.size() + 1 && bytes.startsWith(folder)
        && bytes[folder.size()] == '/')
        return bytes.mid(folder.size() + 1);
    return bytes;
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return currentFolder();
    // "a/b" gives "a", "/b" gives "/", and "b" gives the working folder.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Without a slash, lastIndexOf gives -1, so the whole path is returned; "a/" gives an empty name.
QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString linkTarget(const QString &path)
{
    const QByteArray bytes = systemPath(path);
    struct stat info {};
    if (::lstat(bytes.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    // realpath resolves every link but succeeds only when the last target exists.
    if (char *resolved = ::realpath(bytes.constData(), nullptr)) {
        const QString target = decodeFileName(QByteArray(resolved));
        std::free(resolved);
        return target;
    }
    // Dangling: follow the links one by one to the name that is missing.
    QByteArray current = encodeFileName(path);
    // The bound of 40 hops ends a loop of links.
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        // readlink does not end the text with a null byte, so only length bytes are used.
        const ssize_t length = ::readlink(systemPath(decodeFileName(current)).constData(), target, sizeof target);
        if (length < 0)
            break;
        QByteArray next(target, length);
        if (!next.startsWith('/')) // relative to the link's own folder
            next = current.left(current.lastIndexOf('/') + 1) + next;
        current = next;
        // The walk stops at the first name that is missing or not a link, and that name is
        // returned.
        if (::lstat(systemPath(decodeFileName(current)).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
    }
    return decodeFileName(current);
}

} // namespace platform
