// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <sys/stat.h>

// The journal of a file rewritten in place: its new content, written and
// synced beside it before the file itself is touched, so that a rewrite cut
// off at any moment can be finished later. It is named
// ".<file>.boter-kaas-en-eieren-journal", in the file's own folder, and holds
// one header line (the game's mark, the file's device and inode, the
// content's length and SHA-256) and then the content; a journal is only
// believed when all of that holds. It is only written, applied or removed by
// a program holding the file's lock. Nothing here throws: the callers decide.
namespace platform::journal {

// The journal's path for the file's path (both as the system takes them).
QByteArray pathFor(const QByteArray &file);

enum class State {
    None,    // nothing there
    Spent,   // the game's, with nothing to finish: empty, cut off while being
             // written, or written for a file since replaced
    Hot,     // a whole journal for this very file: its content is to be written
    Foreign, // not the game's (a link, a pipe, a folder, other text), or unreadable
};

struct Found {
    State state = State::None;
    QByteArray content; // the content to write, for Hot
};

// Looks at the journal of the file whose status is file; a journal larger
// than maxContent bytes of content counts as not the game's.
Found look(const QByteArray &journal, const struct stat &file, qint64 maxContent);

// Writes a journal of content for the file, in the place of a spent one, and
// syncs it and its folder. Every account that may write the file may read
// and write it. Returns 0, or the errno of the step that failed (the
// half-made journal is retired again).
int write(const QByteArray &journal, const struct stat &file, const QByteArray &content);

// Removes the journal, or, where the folder does not let this account remove
// it, empties it, which makes it spent. Whether either worked.
bool retire(const QByteArray &journal);

} // namespace platform::journal
