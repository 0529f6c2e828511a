// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/text_file.h"

#include "platform/files/in_out_error.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"

#include <dirent.h>

#include <algorithm>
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

QByteArray encoded(const QString &path) { return encodeFileName(path); }

[[noreturn]] void throwNotRegular() { throw EInOutError(notRegularFileText(), EINVAL); }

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

QList<QByteArray> readLines(const QString &path, int maxLines, qint64 maxBytes)
{
    const OpenedFile opened = openForReading(encoded(path));
    if (opened.notRegular)
        throwNotRegular();
    FileDescriptor file(opened.fd);
    if (file.get() < 0)
        throwInOutError(opened.error);
    if (S_ISDIR(opened.info.st_mode))
        throwInOutError(EISDIR);

    QList<QByteArray> lines;
    QByteArray current;
    char buffer[64 * 1024];
    qint64 consumed = 0;
    while (lines.size() < maxLines) {
        if (consumed > maxBytes)
            throw EInOutError(QStringLiteral("The file \"%1\" is too large: its first %2 lines do not end within %3 MB")
                                  .arg(path).arg(maxLines).arg(maxBytes / (1024 * 1024)),
                              EFBIG);
        // Never more than one byte past the bound, so it is exact.
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof buffer), maxBytes + 1 - consumed));
        const ssize_t got = ::read(file.get(), buffer, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwInOutError(errno);
        }
        if (got == 0)
            break;
        consumed += got;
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

QString writtenFile(const QString &path) { return linkTarget(absoluteFileName(path)); }

namespace {

// Rewrites the file itself, for a folder that takes no new file: flushed and
// synced, but not atomic. The room for the new content is reserved before a
// byte is written, so a full disk leaves the old content as it was.
void rewriteInPlace(const QByteArray &target, const QByteArray &content)
{
    FileDescriptor file(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throwInOutError(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throwInOutError(errno);
    if (!S_ISREG(info.st_mode))
        throwNotRegular();
    if (!content.isEmpty()) {
        const int reserved = ::posix_fallocate(file.get(), 0, off_t(content.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            throwInOutError(reserved);
    }
    writeAll(file.get(), content);
    if (::ftruncate(file.get(), off_t(content.size())) != 0 || ::fsync(file.get()) != 0)
        throwInOutError(errno);
    file.closeChecked();
}

} // namespace

void replaceLines(const QString &path, const QList<QByteArray> &lines, Replace how)
{
    const QString written = writtenFile(path);
    const QByteArray target = encoded(written);
    mode_t mode = 0666;
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            throwInOutError(EISDIR);
        if (!S_ISREG(old.st_mode))
            throwNotRegular();
        if (isReadOnly(target, old))
            throwInOutError(EACCES);
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        throwInOutError(errno);
    }

    QByteArray content;
    for (const QByteArray &line : lines)
        content += line + "\r\n";
    if (how == Replace::InPlace) {
        if (!exists)
            throwInOutError(ENOENT);
        rewriteInPlace(target, content);
        return;
    }

    const QString folder = folderOf(written);
    TemporaryFile temporary;
    temporary.path = encoded(folder + QStringLiteral("/.") + fileNameOf(written) + QStringLiteral(".XXXXXX"));
    FileDescriptor file(::mkstemp(temporary.path.data()));
    if (file.get() < 0) {
        const int error = errno;
        temporary.path.clear();
        // A folder the player may not write, holding a file the player may.
        if (exists && (error == EACCES || error == EPERM)) {
            rewriteInPlace(target, content);
            return;
        }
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

void removeLeftovers(const QString &path)
{
    const QString written = writtenFile(path);
    const QByteArray folder = encoded(folderOf(written));
    const QByteArray prefix = '.' + encoded(fileNameOf(written)) + '.';
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue;
        const QByteArray suffix = name.mid(prefix.size());
        const bool madeByMkstemp = std::all_of(suffix.begin(), suffix.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
        if (madeByMkstemp)
            leftovers.append(folder + '/' + name);
    }
    ::closedir(dir);
    for (const QByteArray &leftover : leftovers) {
        struct stat info {};
        if (::lstat(leftover.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(leftover.constData());
    }
}

} // namespace platform::text_file
