// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Text files of 8-bit lines, read by anyone and saved by several programs
// and accounts at once (the high-score list). Every step is checked; a
// failure throws EInOutError with the system's error code, and a failed save
// leaves the file as it was.
//
// How a save goes, whatever the folder, its mode, the file's owner and mode:
// every writer locks the file itself and rewrites it in place, behind a
// journal. One way for every case, so that no mode or owner can send two
// writers different ways: a new copy renamed into place needs the right to
// replace the file in its folder (a sticky shared folder refuses it for
// another account's file), a lock file beside it needs its own rights (and
// keeps them after the file is shared). Writing in place needs only what
// the file's own mode grants, keeps its inode, owner, mode and links, and
// locking its inode makes every writer wait for every other.
//
// | situation                                          | the save                                                        |
// |----------------------------------------------------|-----------------------------------------------------------------|
// | the file may be read and written by this account,  | opened, locked (flock on the file itself), read again, rewritten |
// |   in any folder: 0755, 0775, 0777, sticky 1777,    |   in place; its owner, mode, inode and links stay. Two saves of  |
// |   read-only, another account's file                |   one file, from any accounts, run one after the other          |
// | no file yet                                        | created (0666 less the umask) where the folder takes it, then   |
// |                                                    |   as above; a folder that takes none: "File access denied"      |
// | the file may be written but not read (0622)        | refused, naming the file: what it holds cannot be kept          |
// | the file may be read but not written, or has no    | refused, "File access denied", naming the file                  |
// |   write bit at all (also for root)                 |                                                                 |
// | a link                                             | the file it leads to is saved (a dangling link's target made);  |
// |                                                    |   the link stays, the journal lies beside the file              |
// | a pipe, socket, device or folder, also behind a    | refused before anything is opened for writing or made           |
// |   link                                             |                                                                 |
// | another program holds the lock                     | waits up to 10 s (the window paints on), then refused, naming it |
// | the folder takes a journal                         | the new content goes to the journal first, synced; then into    |
// |                                                    |   the file, synced; then the journal goes. Cut off at any moment |
// |                                                    |   (a kill, a crash, a power cut), a whole journal remains and   |
// |                                                    |   the next read and save use it: the file reads old or new      |
// | the folder takes no journal (read-only, full disk) | rewritten in place without one: room reserved first, so a full  |
// |                                                    |   disk leaves it as it was, but a crash mid-write can cut it    |
// | a journal of a save cut off (of any account)       | the next save writes its content into the file and removes it   |
// |                                                    |   (or empties it, where a sticky folder keeps it); one cut off  |
// |                                                    |   while being written, or for a file since replaced, is dropped |
// | a journal that cannot be finished or dropped by    | refused, naming the journal: the save would be undone by it     |
// |   this account, or something not the game's at its |   (only the game's own journal, by its mark and checksum, is     |
// |   name (a link, a pipe, a player's own file)       |   ever removed; look-alike names are never touched)             |
// | the folder the game started in has been removed    | refused, naming that folder; nothing is made anywhere           |
// | a folder whose name is longer than the system      | works: files of the working folder are reached relative to it   |
// |   takes                                            |                                                                 |
namespace platform::text_file {

// Reads at most maxLines lines. A line ends at LF or CR LF (the break is not
// part of it) or at the end of the file. A line may be long, but when the
// lines have not ended after maxBytes the read stops with an error naming
// the file (EFBIG), so an endless file costs bounded memory and time. Fewer
// lines come back when the file is shorter. Anything but a regular file (a
// pipe, socket or device, also behind a link) is refused without waiting
// ("Not a regular file"). A save cut off in the middle reads as its journal
// holds it, so the file reads whole, old or new.
QList<QByteArray> readLines(const QString &path, int maxLines, qint64 maxBytes);

// What a save writes: the new lines, from the lines the file holds now,
// read under the lock (no value where the file was just made, or its lines
// do not end within maxBytes).
using Update = std::function<QList<QByteArray>(const std::optional<QList<QByteArray>> &current)>;

// Saves the file as the table above says: the lines update returns, each
// followed by CR LF. Throws EInOutError naming the file, leaving it as it was.
void updateLines(const QString &path, int maxLines, qint64 maxBytes, const Update &update);

// Saves lines over whatever the file holds.
void replaceLines(const QString &path, const QList<QByteArray> &lines);

// The file a save writes for path: a link's target, else path, made
// absolute with the working folder.
QString writtenFile(const QString &path);

} // namespace platform::text_file
