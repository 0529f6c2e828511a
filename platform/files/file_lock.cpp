// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/file_lock.h"

#include "platform/errors/exceptions.h"
#include "platform/files/regular_file.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int pollMs = 10;
constexpr int maxWaitMs = 10000;

} // namespace

FileLock::FileLock(const QString &path)
{
    const QFileInfo file(path);
    const QByteArray lockPath
        = encodeFileName(file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock"));
    fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const OpenedFile itself = openForReading(encodeFileName(path));
        fd_ = itself.fd;
    }
    if (fd_ < 0)
        return;
    // A save holds the lock for milliseconds; one that holds it for long is
    // stuck, and the window must not wait for it for good.
    for (int waited = 0; ::flock(fd_, LOCK_EX | LOCK_NB) != 0; waited += pollMs) {
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (waited >= maxWaitMs) {
            ::close(fd_);
            fd_ = -1;
            throw EInOutError(QStringLiteral("The file \"%1\" is locked by another program").arg(path), error);
        }
        ::usleep(pollMs * 1000);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

} // namespace platform
