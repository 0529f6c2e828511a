// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/file_lock.h"

#include "platform/errors/exceptions.h"
#include "platform/files/in_out_error.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int pollMs = 10;
constexpr int maxWaitMs = 10000;

void sleepFor(int milliseconds) { ::usleep(useconds_t(milliseconds) * 1000); }

LockWait lockWait = sleepFor;

constexpr int openFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Who may write the file may lock it: read access to the lock file for
// every class of account that has write access to the file.
mode_t lockFileMode(const QByteArray &file)
{
    struct stat info {};
    if (::stat(file.constData(), &info) != 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return (0666 & ~mask) | S_IRUSR | S_IWUSR; // as the new file will be
    }
    mode_t mode = S_IRUSR | S_IWUSR;
    if (info.st_mode & S_IWGRP)
        mode |= S_IRGRP;
    if (info.st_mode & S_IWOTH)
        mode |= S_IROTH;
    return mode;
}

bool folderTakesNoFile(int error) { return error == EACCES || error == EPERM || error == EROFS; }

[[noreturn]] void throwCannotLock(const QString &lockPath, int error)
{
    throw EInOutError(QStringLiteral("The lock file \"%1\" cannot be opened: %2")
                          .arg(lockPath, QString::fromLocal8Bit(std::strerror(error))),
                      error);
}

} // namespace

void setLockWait(LockWait wait) { lockWait = wait ? wait : sleepFor; }

FileLock::FileLock(const QString &path)
{
    const QString lockPath = folderOf(path) + QStringLiteral("/.") + fileNameOf(path) + QStringLiteral(".lock");
    const QByteArray lockBytes = encodeFileName(lockPath);
    const QByteArray fileBytes = encodeFileName(path);

    fd_ = ::open(lockBytes.constData(), O_RDWR | O_CREAT | O_EXCL | openFlags, 0600);
    if (fd_ >= 0) {
        ::fchmod(fd_, lockFileMode(fileBytes));
    } else if (errno == EEXIST) {
        fd_ = ::open(lockBytes.constData(), O_RDWR | openFlags);
        if (fd_ < 0 && errno == EACCES)
            fd_ = ::open(lockBytes.constData(), O_RDONLY | openFlags);
        if (fd_ < 0)
            throwCannotLock(lockPath, errno);
    } else if (folderTakesNoFile(errno)) {
        const int refusal = errno;
        const OpenedFile itself = openForReading(fileBytes);
        // Where the file cannot be locked either, its write would fail the same way.
        if (itself.notRegular)
            throw EInOutError(notRegularFileText(), EINVAL);
        if (itself.fd < 0)
            throwInOutError(itself.error == ENOENT ? refusal : itself.error);
        if (S_ISDIR(itself.info.st_mode)) {
            ::close(itself.fd);
            throwInOutError(EISDIR);
        }
        fd_ = itself.fd;
        onFileItself_ = true;
    } else {
        throwCannotLock(lockPath, errno);
    }

    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throwCannotLock(lockPath, EINVAL);
    }
    // A save holds the lock for milliseconds; one that holds it for long is
    // stuck, and the window must not wait for it for good.
    for (int waited = 0; ::flock(fd_, LOCK_EX | LOCK_NB) != 0; waited += pollMs) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || waited >= maxWaitMs) {
            ::close(fd_);
            fd_ = -1;
            if (error != EWOULDBLOCK)
                throwCannotLock(lockPath, error);
            throw EInOutError(QStringLiteral("The file \"%1\" is locked by another program").arg(path), error);
        }
        lockWait(pollMs);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

} // namespace platform
