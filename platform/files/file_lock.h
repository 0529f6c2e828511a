// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// An exclusive lock on a file that others replace, held while the object
// lives and let go when it dies or its process ends (also when killed):
// flock on a lock file beside it, ".<name>.lock". Every writer of the file
// takes it, whatever account it runs under: the lock file is opened
// read-only where read-write is refused (flock needs no more), and one this
// lock makes may be read by every account that may write the file. Only
// where no lock file exists and the folder takes none is the file itself
// locked; it must then be rewritten in place (onFileItself), so that every
// writer locks the same inode. A lock that cannot be had throws EInOutError
// and nothing is written unlocked: a lock file that cannot be opened names
// itself; a lock another program holds for over 10 seconds names the file.
class FileLock {
public:
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool onFileItself() const { return onFileItself_; }

private:
    int fd_ = -1;
    bool onFileItself_ = false;
};

// How a lock waits for another program to let go, a few milliseconds at a
// time. By default the thread sleeps; the desktop installs a wait that keeps
// the windows painting meanwhile.
using LockWait = void (*)(int milliseconds);
void setLockWait(LockWait wait);

} // namespace platform
