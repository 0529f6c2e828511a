// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Generated entry names in a music folder: the listing holds exactly the
// entries whose names end in ".mp3" in any letter case, sorted with letter
// case ignored, and nothing else.
#include "platform/files/folder_search.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir folder;
    const QByteArray root = QFile::encodeName(folder.path()) + '/';
    int expected = 0;
    QSet<QByteArray> made;
    // Names are the input split at NUL and '/'; a name's first byte decides
    // whether it becomes a folder.
    for (const QByteArray &part : QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).replace('/', '\0').split('\0')) {
        const QByteArray name = part.left(200);
        if (name.isEmpty() || name == "." || name == ".." || made.contains(name))
            continue;
        made.insert(name);
        const QByteArray path = root + name;
        const bool ok = (name[0] & 1) ? ::mkdir(path.constData(), 0700) == 0
                                      : ::close(::open(path.constData(), O_CREAT | O_WRONLY, 0600)) == 0;
        if (ok && name.size() >= 4 && name.right(4).toLower() == ".mp3")
            ++expected;
    }

    const QStringList listed = platform::findEntries(folder.path(), QStringLiteral("*.mp3"));
    if (listed.size() != expected)
        std::abort();
    for (qsizetype i = 0; i < listed.size(); ++i) {
        if (!listed[i].endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
            std::abort();
        if (i > 0 && listed[i - 1].compare(listed[i], Qt::CaseInsensitive) > 0)
            std::abort();
    }
    return 0;
}
