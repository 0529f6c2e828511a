// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// An exclusive lock on a file that others replace, held while the object
// lives and let go when it dies or its process ends (also when killed):
// flock on a lock file beside it, ".<name>.lock", made where missing. Every
// writer of the file must take it. Where the folder takes no lock file, the
// file itself is locked (it is then rewritten in place, keeping its inode);
// where neither can be opened, nothing is locked and the write that follows
// reports its own error. A lock another program holds for over 10 seconds
// raises EInOutError naming the file.
class FileLock {
public:
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int fd_ = -1;
};

} // namespace platform
