// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/journal.h"

#include <QCryptographicHash>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::journal {

// Declared ahead of its definition so that write can retire a half-made journal.
bool retire(const QByteArray &journal);

namespace {

// Every journal begins with this mark and a space. look() uses it to tell the game's journals from
// foreign files, and a cut-off prefix of it from other text.
const QByteArray mark = "boter-kaas-en-eieren journal 1";

QByteArray checksum(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// The header is one line: mark, device, inode, content length and hex SHA-256. For 5 bytes of
// content on device 2049, inode 131, it reads mark + " 2049 131 5 " + 64 hex digits + "\n".
QByteArray header(const struct stat &file, const QByteArray &content)
{
    return mark + ' ' + QByteArray::number(quint64(file.st_dev)) + ' ' + QByteArray::number(quint64(file.st_ino))
           + ' ' + QByteArray::number(content.size()) + ' ' + checksum(content) + '\n';
}

// Loops over short writes and retries on EINTR. A write of 0 bytes counts as failure, so the loop
// cannot spin. errno is left for the caller.
bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

void syncFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "a/b" gives "a", "/b" gives "/", and "b" gives ".". Syncing the folder makes a created or
    // removed name durable. Failures are ignored here.
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QByteArray pathFor(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    // "dir/save.txt" gives "dir/.save.txt.boter-kaas-en-eieren-journal". Without a slash, slash is
    // -1, so left(0) is empty and mid(0) is the whole name.
    return file.left(slash + 1) + '.' + file.mid(slash + 1) + ".boter-kaas-en-eieren-journal";
}

Found look(const QByteArray &journal, const struct stat &file, qint64 maxContent)
{
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a pipe from stalling the
    // open. Any failure other than ENOENT counts as Foreign.
    const int fd = ::open(journal.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? State::None : State::Foreign, {}};
    struct stat info {};
    QByteArray bytes;
    // The size cap allows maxContent plus the mark plus 128 bytes for the rest of the header. A
    // larger file, or one that is not a regular file, is Foreign and is not read.
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                    && info.st_size <= maxContent + mark.size() + 128;
    if (readable) {
        bytes.resize(qsizetype(info.st_size));
        for (qsizetype done = 0; readable && done < bytes.size();) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            // A read error, or an end of file before st_size bytes (the file shrank), marks the
            // journal as unreadable, which makes it Foreign.
            if (got <= 0)
                readable = false;
            done += got;
        }
    }
    ::close(fd);
    if (!readable)
        return {State::Foreign, {}};
    // An empty file is what retire() leaves when it cannot remove the name, so it reads as Spent.
    if (bytes.isEmpty())
        return {State::Spent, {}};
    // A file cut off inside the mark, such as "boter", is Spent. Text that differs from the mark
    // is Foreign.
    if (!bytes.startsWith(mark + ' '))
        return {mark.startsWith(bytes) ? State::Spent : State::Foreign, {}};

    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return {State::Spent, {}}; // cut off in its header
    const QList<QByteArray> fields = bytes.mid(mark.size() + 1, end - mark.size() - 1).split(' ');
    const QByteArray content = bytes.mid(end + 1);
    // The length and the checksum must both match, so content torn at any byte makes the journal
    // Spent rather than Hot.
    const bool whole = fields.size() == 4 && fields[2].toLongLong() == content.size()
                       && fields[3] == checksum(content);
    // Device and inode tie the journal to this very file. One left for a file that was since
    // replaced has other numbers and is Spent.
    const bool forThisFile = fields.size() == 4 && fields[0].toULongLong() == quint64(file.st_dev)
                             && fields[1].toULongLong() == quint64(file.st_ino);
    if (whole && forThisFile)
        return {State::Hot, content};
    return {State::Spent, {}};
}

// O_TRUNC reuses a spent journal in place, and O_NOFOLLOW refuses a symbolic link planted at the
// name. 0600 applies only when the file is newly created.
int write(const QByteArray &journal, const struct stat &file, const QByteArray &content)
{
    // Under the file's lock the name holds nothing or a spent journal.
    const int fd = ::open(journal.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return errno;
    // Whoever may write the file may read and write its journal: every one
    // of them must be able to finish it.
    mode_t mode = S_IRUSR | S_IWUSR;
    // The journal takes the file's group and other write bits as read and write bits: a file of
    // 0664 gives 0660, and a file of 0644 gives 0600.
    if (file.st_mode & S_IWGRP)
        mode |= S_IRGRP | S_IWGRP;
    if (file.st_mode & S_IWOTH)
        mode |= S_IROTH | S_IWOTH;
    struct stat info {};
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // fchmod runs only on a journal this account owns. One created by another account keeps the
    // mode that account gave it.
    if (ours && info.st_uid == ::geteuid())
        ::fchmod(fd, mode);
    const bool written = ours && writeAll(fd, header(file, content) + content) && ::fsync(fd) == 0;
    // errno is taken before close, which may change it. EIO stands in when a failed step set no
    // errno.
    const int error = written ? 0 : (errno != 0 ? errno : EIO);
    // A failing close counts as failure too. The half-made journal is then retired, and the
    // failing step's errno is returned.
    if (::close(fd) != 0 || !written) {
        retire(journal);
        return error != 0 ? error : EIO;
    }
    // The folder is synced so that the journal's name survives a crash before the caller starts
    // rewriting the file.
    syncFolderOf(journal);
    return 0;
}

bool retire(const QByteArray &journal)
{
    // ENOENT counts as success: no journal is left either way, and the folder is still synced.
    if (::unlink(journal.constData()) == 0 || errno == ENOENT) {
        syncFolderOf(journal);
        return true;
    }
    // When unlinking is refused, the journal is emptied instead, which look() reads as Spent.
    // fsync makes the emptying durable. A journal that cannot be opened gives false.
    const int fd = ::open(journal.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace platform::journal
