// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/file_lock.h"

#include "platform/errors/exceptions.h"
#include "platform/files/in_out_error.h"

#include <QCoreApplication>

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int pollMs = 10;
constexpr int maxWaitMs = 10000;

void sleepFor(int milliseconds) { ::usleep(useconds_t(milliseconds) * 1000); }

LockWait lockWait = sleepFor;

} // namespace

void setLockWait(LockWait wait) { lockWait = wait ? wait : sleepFor; }

void lockExclusively(int fd, const QString &path)
{
    // A save holds the lock for milliseconds; one that holds it for long is
    // stuck, and the window must not wait for it for good.
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; waited += pollMs) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK)
            throw EInOutError(QStringLiteral("\"%1\": %2").arg(path, inOutErrorMessage(error)), error);
        if (waited >= maxWaitMs)
            throw EInOutError(QCoreApplication::translate("Files",
                                                          "Het bestand \"%1\" is vergrendeld door een ander programma")
                                  .arg(path),
                              error);
        lockWait(pollMs);
    }
}

} // namespace platform
