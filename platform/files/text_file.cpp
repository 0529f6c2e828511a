// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/text_file.h"

#include "platform/files/in_out_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::text_file {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close's own failure.
    void closeChecked()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            throwInOutError(errno);
    }

private:
    int fd_;
};

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

void writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwInOutError(errno);
        }
        data += written;
        left -= written;
    }
}

// Removes the temporary file unless it was renamed into place.
struct TemporaryFile {
    QByteArray path;
    bool keep = false;
    ~TemporaryFile()
    {
        if (!keep && !path.isEmpty())
            ::unlink(path.constData());
    }
};

bool isReadOnly(const QByteArray &path, const struct stat &info)
{
    // No write bit at all marks a file the user made read-only, also for root,
    // whom access() never refuses.
    const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    return (info.st_mode & writeBits) == 0 || ::access(path.constData(), W_OK) != 0;
}

} // namespace

QList<QByteArray> readLines(const QString &path, int maxLines)
{
    FileDescriptor file(::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throwInOutError(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throwInOutError(errno);
    if (S_ISDIR(info.st_mode))
        throwInOutError(EISDIR);

    QList<QByteArray> lines;
    QByteArray current;
    char buffer[64 * 1024];
    while (lines.size() < maxLines) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwInOutError(errno);
        }
        if (got == 0)
            break;
        qsizetype start = 0;
        for (qsizetype i = 0; i < got && lines.size() < maxLines; ++i) {
            if (buffer[i] != '\n')
                continue;
            current.append(buffer + start, i - start);
            if (current.endsWith('\r'))
                current.chop(1);
            lines.append(current);
            current.clear();
            start = i + 1;
        }
        if (lines.size() < maxLines)
            current.append(buffer + start, got - start);
    }
    if (lines.size() < maxLines && !current.isEmpty())
        lines.append(current);
    file.closeChecked();
    return lines;
}

void replaceLines(const QString &path, const QList<QByteArray> &lines)
{
    const QByteArray target = encoded(path);
    mode_t mode = 0666;
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            throwInOutError(EISDIR);
        if (isReadOnly(target, old))
            throwInOutError(EACCES);
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        throwInOutError(errno);
    }

    QByteArray content;
    for (const QByteArray &line : lines)
        content += line + "\r\n";

    const QString folder = QFileInfo(path).absolutePath();
    TemporaryFile temporary;
    temporary.path = encoded(folder + QStringLiteral("/.") + QFileInfo(path).fileName()
                             + QStringLiteral(".XXXXXX"));
    FileDescriptor file(::mkstemp(temporary.path.data()));
    if (file.get() < 0) {
        const int error = errno;
        temporary.path.clear();
        throwInOutError(error);
    }
    if (exists) {
        if (::fchmod(file.get(), mode) != 0)
            throwInOutError(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(file.get(), mode & ~mask) != 0)
            throwInOutError(errno);
    }
    writeAll(file.get(), content);
    if (::fsync(file.get()) != 0)
        throwInOutError(errno);
    file.closeChecked();
    if (::rename(temporary.path.constData(), target.constData()) != 0)
        throwInOutError(errno);
    temporary.keep = true;

    // Make the rename itself durable.
    FileDescriptor directory(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}

} // namespace platform::text_file
