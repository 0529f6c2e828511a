// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/text_file.h"

#include "platform/files/file_lock.h"
#include "platform/files/in_out_error.h"
#include "platform/files/journal.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"

#include <QCoreApplication>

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
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes now; whether the close itself worked.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A read's failure, in the words the player knows for it.
[[noreturn]] void throwReadError(int error)
{
    if (error == ENOENT && currentFolderRemoved())
        throw EInOutError(removedFolderText(), error);
    throwInOutError(error);
}

// A save's failure names the file it was about.
[[noreturn]] void throwSaveError(int error, const QString &path)
{
    if (error == ENOENT && currentFolderRemoved())
        throw EInOutError(removedFolderText(), error);
    throw EInOutError(QStringLiteral("\"%1\": %2").arg(path, inOutErrorMessage(error)), error);
}

[[noreturn]] void throwNotRegular(const QString &path)
{
    throw EInOutError(QStringLiteral("\"%1\": %2").arg(path, notRegularFileText()), EINVAL);
}

// Splits bytes into lines as they come, up to a number of lines.
class LineSplitter {
public:
    explicit LineSplitter(int maxLines) : maxLines_(maxLines) {}
    bool full() const { return lines_.size() >= maxLines_; }
    void feed(const char *bytes, qsizetype size)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < size && !full(); ++i) {
            if (bytes[i] != '\n')
                continue;
            current_.append(bytes + start, i - start);
            if (current_.endsWith('\r'))
                current_.chop(1);
            lines_.append(current_);
            current_.clear();
            start = i + 1;
        }
        if (!full())
            current_.append(bytes + start, size - start);
    }
    QList<QByteArray> finish()
    {
        if (!full() && !current_.isEmpty())
            lines_.append(current_);
        return lines_;
    }

private:
    int maxLines_;
    QList<QByteArray> lines_;
    QByteArray current_;
};

// Reads the lines of the open file from its start, within the bound.
QList<QByteArray> readFrom(int fd, const QString &path, int maxLines, qint64 maxBytes)
{
    LineSplitter splitter(maxLines);
    char buffer[64 * 1024];
    qint64 consumed = 0;
    while (!splitter.full()) {
        if (consumed > maxBytes)
            throw EInOutError(QCoreApplication::translate(
                                  "Files", "Het bestand \"%1\" is te groot: de eerste %2 regels eindigen niet "
                                           "binnen %3 MB")
                                  .arg(path)
                                  .arg(maxLines)
                                  .arg(maxBytes / (1024 * 1024)),
                              EFBIG);
        // Never more than one byte past the bound, so it is exact.
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof buffer), maxBytes + 1 - consumed));
        const ssize_t got = ::pread(fd, buffer, wanted, off_t(consumed));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwReadError(errno);
        }
        if (got == 0)
            break;
        consumed += got;
        splitter.feed(buffer, got);
    }
    return splitter.finish();
}

QList<QByteArray> linesOf(const QByteArray &content, int maxLines)
{
    LineSplitter splitter(maxLines);
    splitter.feed(content.constData(), content.size());
    return splitter.finish();
}

bool sameVersion(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A journal holds the lines and their breaks; a little room for those.
qint64 journalBound(int maxLines, qint64 maxBytes) { return maxBytes + 2 * qint64(maxLines) + 2; }

void writeAll(int fd, const QByteArray &bytes, const QString &path)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwSaveError(errno, path);
        }
        done += written;
    }
}

// Rewrites the open file with content, flushed and synced. The room for the
// new content is reserved before a byte is written, so a full disk leaves
// the old content as it was.
void rewriteInPlace(int fd, const QByteArray &content, const QString &path)
{
    if (!content.isEmpty()) {
        const int reserved = ::posix_fallocate(fd, 0, off_t(content.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            throwSaveError(reserved, path);
    }
    writeAll(fd, content, path);
    if (::ftruncate(fd, off_t(content.size())) != 0 || ::fsync(fd) != 0)
        throwSaveError(errno, path);
}

// The file a save writes, open for reading and writing and of the kind a
// save may write: a regular file with a write bit, made where it was missing.
struct ListFile {
    int fd = -1;
    bool created = false;
    struct stat info {};
};

ListFile openList(const QByteArray &file, const QString &path)
{
    // Look before making or opening anything: a device may act on an open.
    struct stat look {};
    if (::stat(file.constData(), &look) == 0) {
        if (S_ISDIR(look.st_mode))
            throwSaveError(EISDIR, path);
        if (!S_ISREG(look.st_mode))
            throwNotRegular(path);
    } else if (errno != ENOENT) {
        throwSaveError(errno, path);
    }

    constexpr int flags = O_RDWR | O_NONBLOCK | O_CLOEXEC;
    ListFile list;
    for (int attempt = 0; list.fd < 0; ++attempt) {
        list.fd = ::open(file.constData(), flags);
        if (list.fd < 0 && errno == ENOENT) {
            list.fd = ::open(file.constData(), flags | O_CREAT | O_EXCL, 0666);
            list.created = list.fd >= 0;
            if (list.fd < 0 && errno == EEXIST && attempt < 3)
                continue;
        }
        if (list.fd < 0) {
            const int error = errno;
            if (error == EACCES && ::access(file.constData(), W_OK) == 0 && ::access(file.constData(), R_OK) != 0)
                throw EInOutError(QCoreApplication::translate(
                                      "Files", "Het bestand \"%1\" kan niet gelezen worden; het blijft zoals het is")
                                      .arg(path),
                                  error);
            throwSaveError(error, path);
        }
    }
    if (::fstat(list.fd, &list.info) != 0 || !S_ISREG(list.info.st_mode)) {
        ::close(list.fd);
        throwNotRegular(path); // swapped since the look
    }
    // No write bit at all marks a file the user made read-only, also for
    // root, whom the open did not refuse.
    if ((list.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        ::close(list.fd);
        throwSaveError(EACCES, path);
    }
    return list;
}

// Finishes or drops the journal a cut-off save left; whether a journal may
// be written for this save.
bool settleJournal(int fd, const struct stat &info, const QByteArray &journalFile, qint64 bound,
                   const QString &path)
{
    const QString journalPath = decodeFileName(journal::pathFor(encodeFileName(path)));
    const journal::Found found = journal::look(journalFile, info, bound);
    switch (found.state) {
    case journal::State::None:
        return true;
    case journal::State::Foreign:
        throw EInOutError(QCoreApplication::translate(
                              "Files", "Het bestand \"%1\" staat het opslaan in de weg: het is niet van het spel, "
                                       "of dit account mag het niet lezen")
                              .arg(journalPath),
                          EEXIST);
    case journal::State::Hot:
        rewriteInPlace(fd, found.content, path);
        if (!journal::retire(journalFile))
            throw EInOutError(QCoreApplication::translate(
                                  "Files", "Het bestand \"%1\" houdt een onderbroken opslag vast die dit account "
                                           "niet mag afronden")
                                  .arg(journalPath),
                              EACCES);
        return true;
    case journal::State::Spent:
        return journal::retire(journalFile);
    }
    return false;
}

// Where a journal cannot be made, the save goes on without one.
bool takesNoJournal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

} // namespace

QList<QByteArray> readLines(const QString &path, int maxLines, qint64 maxBytes)
{
    const OpenedFile opened = openForReading(systemPath(path));
    if (opened.notRegular)
        throw EInOutError(notRegularFileText(), EINVAL);
    FileDescriptor file(opened.fd);
    if (file.get() < 0)
        throwReadError(opened.error);
    if (S_ISDIR(opened.info.st_mode))
        throwInOutError(EISDIR);

    // A save rewrites the file in place: read until a read saw one version.
    QList<QByteArray> lines;
    struct stat before = opened.info;
    for (int attempt = 0; attempt < 5; ++attempt) {
        lines = readFrom(file.get(), path, maxLines, maxBytes);
        struct stat after {};
        if (::fstat(file.get(), &after) != 0 || sameVersion(before, after))
            break;
        before = after;
    }
    const journal::Found found = journal::look(journal::pathFor(systemPath(writtenFile(path))), opened.info,
                                               journalBound(maxLines, maxBytes));
    if (found.state == journal::State::Hot)
        lines = linesOf(found.content, maxLines);
    if (!file.close())
        throwReadError(errno);
    return lines;
}

QString writtenFile(const QString &path) { return linkTarget(absoluteFileName(path)); }

void updateLines(const QString &path, int maxLines, qint64 maxBytes, const Update &update)
{
    const QString written = writtenFile(path);
    const QByteArray file = systemPath(written);
    const QByteArray journalFile = journal::pathFor(file);
    const qint64 bound = journalBound(maxLines, maxBytes);

    // Whoever held the lock before may have given the name to another file
    // (an older copy of the game, an editor): save the file the name holds.
    ListFile list;
    FileDescriptor guard(-1);
    for (int attempt = 0;; ++attempt) {
        list = openList(file, written);
        guard.reset(list.fd);
        lockExclusively(list.fd, written);
        struct stat now {};
        if (::stat(file.constData(), &now) == 0 && sameFile(now, list.info))
            break;
        if (attempt == 3)
            throwSaveError(EAGAIN, written);
    }

    const bool journalAllowed = settleJournal(list.fd, list.info, journalFile, bound, written);
    std::optional<QList<QByteArray>> current;
    if (!list.created) {
        try {
            current = readFrom(list.fd, written, maxLines, maxBytes);
        } catch (const EInOutError &error) {
            if (error.errorCode() != EFBIG)
                throw;
        }
    }
    QByteArray content;
    for (const QByteArray &line : update(current))
        content += line + "\r\n";

    bool journaled = false;
    if (journalAllowed) {
        const int error = journal::write(journalFile, list.info, content);
        if (error != 0 && !takesNoJournal(error))
            throwSaveError(error, written);
        journaled = error == 0;
    }
    rewriteInPlace(list.fd, content, written);
    if (journaled)
        journal::retire(journalFile);
    if (!guard.close())
        throwSaveError(errno, written);
}

void replaceLines(const QString &path, const QList<QByteArray> &lines)
{
    // Nothing of the old content is read; any journal of it is believed.
    updateLines(path, 0, qint64(1) << 40, [&](const std::optional<QList<QByteArray>> &) { return lines; });
}

} // namespace platform::text_file
