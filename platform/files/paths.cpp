// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/paths.h"

#include "platform/files/regular_file.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString currentFolder()
{
    char *bytes = ::getcwd(nullptr, 0);
    if (!bytes)
        return {};
    const QString folder = decodeFileName(QByteArray(bytes));
    std::free(bytes);
    return folder;
}

QString absoluteFileName(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    QString folder = currentFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return currentFolder();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString linkTarget(const QString &path)
{
    const QByteArray bytes = encodeFileName(path);
    struct stat info {};
    if (::lstat(bytes.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    if (char *resolved = ::realpath(bytes.constData(), nullptr)) {
        const QString target = decodeFileName(QByteArray(resolved));
        std::free(resolved);
        return target;
    }
    // Dangling: follow the links one by one to the name that is missing.
    QByteArray current = bytes;
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), target, sizeof target);
        if (length < 0)
            break;
        QByteArray next(target, length);
        if (!next.startsWith('/')) // relative to the link's own folder
            next = current.left(current.lastIndexOf('/') + 1) + next;
        current = next;
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
    }
    return decodeFileName(current);
}

} // namespace platform
