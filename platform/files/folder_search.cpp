// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/folder_search.h"

#include "platform/files/paths.h"
#include "platform/files/regular_file.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>

namespace platform {
namespace {

// Closes the directory on every way out of findEntries, including an exception thrown while names
// are decoded or appended.
struct DirectoryCloser {
    DIR *dir;
    ~DirectoryCloser() { ::closedir(dir); }
};

} // namespace

QStringList findEntries(const QString &folder, const QString &pattern)
{
    QStringList names;
    // opendir fails for a missing, unreadable or non-folder path, and that gives the empty list.
    DIR *dir = ::opendir(systemPath(folder).constData());
    if (!dir)
        return names;
    DirectoryCloser closer{dir};
    const QByteArray wildcard = encodeFileName(pattern);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // FNM_CASEFOLD makes the match ignore letter case. Without FNM_PERIOD, "*" also matches
        // names that begin with a dot.
        if (::fnmatch(wildcard.constData(), entry->d_name, FNM_CASEFOLD) == 0)
            names.append(decodeFileName(entry->d_name));
    }
    // Names are sorted without regard to case first. Ties are broken by a case-sensitive compare,
    // so the order is total: "a.txt", "B.txt", "A.txt" sort as "A.txt", "a.txt", "B.txt".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int blind = a.compare(b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    });
    return names;
}

} // namespace platform
