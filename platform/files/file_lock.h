// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// Takes an exclusive flock on the open file fd, which lasts until every
// descriptor of that open file is closed, also when the process is killed.
// flock needs no more than the file open, so every account that may open the
// file takes the same lock. Another program's lock is waited for, a few
// milliseconds at a time, for up to 10 seconds; then EInOutError names the
// file (shown as path), as does any other failure to lock.
void lockExclusively(int fd, const QString &path);

// How a lock waits for another program to let go, a few milliseconds at a
// time. By default the thread sleeps; the desktop installs a wait that keeps
// the windows painting meanwhile.
using LockWait = void (*)(int milliseconds);
void setLockWait(LockWait wait);

} // namespace platform
