// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and replacing 8-bit text files, and the messages of their errors.
#include "platform/errors/exceptions.h"
#include "platform/files/in_out_error.h"
#include "platform/files/journal.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"
#include "platform/files/text_file.h"
#include "support/checks.h"
#include "support/play_folder.h"
#include "support/scratch_mount.h"
#include "support/special_files.h"
#include "support/test_main.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <optional>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>

using platform::text_file::readLines;
using platform::text_file::replaceLines;

namespace {

// Larger than any file these tests write.
constexpr qint64 unbounded = 1LL << 40;

// With an effective user id of 0, permission bits do not stop reads or writes. Tests that rely on
// them skip themselves, and FolderTakingNoNewFile switches to the immutable flag.
bool runningAsRoot() { return ::geteuid() == 0; }

// While alive, the folder takes no new file, though its files stay
// writable: for root (whom permissions do not stop) by the immutable flag,
// for others by taking the folder's write permission.
class FolderTakingNoNewFile {
public:
    // For other users, the folder keeps only owner read and execute. For root, the folder is
    // opened and FS_IMMUTABLE_FL is added to its current flags. Reading the flags first with
    // FS_IOC_GETFLAGS keeps the other flags as they were.
    explicit FolderTakingNoNewFile(const QString &folder) : folder_(folder)
    {
        if (!runningAsRoot()) {
            closed_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The immutable bit is OR-ed into flags inside the call. closed_ stays false if the open
        // or either ioctl fails, for example on a file system without these flags, and callers
        // then skip their test.
        closed_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0
                  && ::ioctl(fd_, FS_IOC_SETFLAGS, &(flags |= FS_IMMUTABLE_FL)) == 0;
    }
    // For other users, this sets owner read, write and execute back, whatever the mode was before.
    // For root, it clears only the immutable bit from the flags the folder has now, then closes
    // the descriptor.
    ~FolderTakingNoNewFile()
    {
        if (!runningAsRoot()) {
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (fd_ >= 0) {
            int flags = 0;
            if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd_);
        }
    }
    bool closed() const { return closed_; }

private:
    QString folder_;
    // Opened only in root's branch; the -1 default makes the destructor skip the ioctl and close
    // otherwise.
    int fd_ = -1;
    bool closed_ = false;
};


QStringList folderEntries(const QString &path)
{
    // Lists every entry, including hidden ones but not "." and "..", sorted by name. Comparing
    // such lists before and after a save catches any temporary or journal file left behind.
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Restores the file-size limit and SIGXFSZ after a test that lowers them.
struct FileSizeLimit {
    // saved holds the limit in force before; savedHandler holds the SIGXFSZ handler that
    // std::signal returned.
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of the signal
        // ending the whole test process.
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one back without privileges.
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
};

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // Each row gives file content and the lines readLines returns with a count of 10. A line break
    // is LF, and a CR just before it is dropped. A last line without a break still counts, and
    // lines past the tenth are not returned.
    void linesEndAtLineFeedsWithOrWithoutCarriageReturns_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QByteArray>>("lines");

        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\n") << QList<QByteArray>{"a", "b", "c"};
        QTest::newRow("LF only") << QByteArray("a\nb\nc\n") << QList<QByteArray>{"a", "b", "c"};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"};
        // Only a CR directly before the LF is removed, so one in the middle of a line stays part
        // of it.
        QTest::newRow("a CR inside a line stays") << QByteArray("a\rb\n") << QList<QByteArray>{"a\rb"};
        // The length is given because the literal contains a NUL. Every byte, including NUL and
        // 0xff, comes back unchanged, since lines are bytes and not decoded text.
        QTest::newRow("binary bytes") << QByteArray("n\0ul\xff\x1a\r\n", 8) << QList<QByteArray>{QByteArray("n\0ul\xff\x1a", 6)};
        QByteArray twelve;
        QList<QByteArray> firstTen;
        for (int i = 1; i <= 12; ++i) {
            twelve += "regel " + QByteArray::number(i) + "\r\n";
            if (i <= 10)
                firstTen.append("regel " + QByteArray::number(i));
        }
        QTest::newRow("only the first ten of twelve") << twelve << firstTen;
    }

    void linesEndAtLineFeedsWithOrWithoutCarriageReturns()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, lines);
        PlayFolder folder;
        folder.write(QStringLiteral("lijst.txt"), content);
        QCOMPARE(readLines(folder.path(QStringLiteral("lijst.txt")), 10, unbounded), lines);
    }

    // With an unbounded byte limit, there is no separate limit per line, so a 10 MiB line comes
    // back whole next to a short one.
    void aLineOfTenMegabytesIsReadWhole()
    {
        PlayFolder folder;
        const QByteArray longLine(10 * 1024 * 1024, 'k');
        folder.write(QStringLiteral("lijst.txt"), longLine + "\r\nkort\r\n");
        const QList<QByteArray> lines = readLines(folder.path(QStringLiteral("lijst.txt")), 10, unbounded);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].size(), longLine.size());
        QCOMPARE(lines[1], QByteArray("kort"));
    }

    // Each errno value maps to a message by its cause, so several codes share one message. Codes
    // without their own message become "I/O error" followed by the number itself.
    void systemErrorsBecomeMessagesByTheirCause_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("ENOENT") << ENOENT << "File not found";
        QTest::newRow("ENOTDIR") << ENOTDIR << "Invalid filename";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Invalid filename";
        QTest::newRow("EMFILE") << EMFILE << "Too many open files";
        QTest::newRow("ENFILE") << ENFILE << "Too many open files";
        QTest::newRow("EACCES") << EACCES << "File access denied";
        QTest::newRow("EPERM") << EPERM << "File access denied";
        QTest::newRow("EROFS") << EROFS << "File access denied";
        QTest::newRow("ENOSPC") << ENOSPC << "I/O error 28";
        QTest::newRow("EIO") << EIO << "I/O error 5";
    }

    void systemErrorsBecomeMessagesByTheirCause()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        QCOMPARE(platform::inOutErrorMessage(error), message);
    }

    // A missing file, a folder and a path that runs through a regular file each give their own
    // message. A folder gives "File access denied" and the path through a file gives "Invalid
    // filename".
    void readingWhatIsNoReadableFileFails()
    {
        PlayFolder folder;
        QDir(folder.path()).mkdir(QStringLiteral("map"));
        folder.write(QStringLiteral("bestand"), "x");
        QCOMPARE(inOutErrorOf([&] { readLines(folder.path(QStringLiteral("weg.txt")), 10, unbounded); }),
                 QStringLiteral("File not found"));
        QCOMPARE(inOutErrorOf([&] { readLines(folder.path(QStringLiteral("map")), 10, unbounded); }),
                 QStringLiteral("File access denied"));
        QCOMPARE(inOutErrorOf([&] { readLines(folder.path(QStringLiteral("bestand/x.txt")), 10, unbounded); }),
                 QStringLiteral("Invalid filename"));
        // QSKIP ends the test here as skipped, after the checks above have already passed.
        if (runningAsRoot())
            QSKIP("root reads files without read permission");
        folder.write(QStringLiteral("geheim.txt"), "x\r\n");
        // With only the owner's write bit left, opening for reading fails, which maps to "File
        // access denied".
        QFile::setPermissions(folder.path(QStringLiteral("geheim.txt")), QFile::WriteOwner);
        QCOMPARE(inOutErrorOf([&] { readLines(folder.path(QStringLiteral("geheim.txt")), 10, unbounded); }),
                 QStringLiteral("File access denied"));
    }

    // Each line is written followed by CR LF, an empty line too, so three lines become "Anna
    // 3\r\n\r\nBram 12\r\n". The replaced file keeps the mode it had.
    void replacingWritesEachLineWithCrLfAndKeepsThePermissions()
    {
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        folder.write(QStringLiteral("lijst.txt"), "oud\r\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

        replaceLines(path, {"Anna 3", "", "Bram 12"});

        QCOMPARE(folder.read(QStringLiteral("lijst.txt")), QByteArray("Anna 3\r\n\r\nBram 12\r\n"));
        // The mask keeps only the permission bits. Since the test owns the file, Qt reports the
        // User bits the same as the Owner bits.
        QCOMPARE(QFile::permissions(path) & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        // Only the list file and the folder's other files remain, so no temporary file from the
        // save is left beside it.
        QCOMPARE(folderEntries(folder.path()), (QStringList{"lijst.txt", "o.jpg", "x.jpg"}));
    }

    // Each row sets up a list that replaceLines cannot replace, and gives a part of the message
    // expected. In the "full" row, the ten lines of 500 bytes exceed a 1000-byte size limit. A
    // file that may be written but not read is refused with the game's own words rather than a
    // system message.
    void aFileThatCannotBeReplacedIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only file") << "read-only" << "File access denied";
        QTest::newRow("a folder in its place") << "folder" << "File access denied";
        QTest::newRow("the file grows past the size limit") << "full" << "I/O error 27";
        QTest::newRow("folder and file not writable") << "folder-read-only" << "File access denied";
        QTest::newRow("a file that may be written but not read") << "write-only" << "kan niet gelezen worden";
    }

    void aFileThatCannotBeReplacedIsLeftAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        if ((kind == QLatin1String("folder-read-only") || kind == QLatin1String("write-only")) && runningAsRoot())
            QSKIP("root reads and writes whatever the permissions say");
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        const QByteArray old = "Anna 3\r\nBram 12\r\n";
        if (kind == QLatin1String("folder"))
            QDir(folder.path()).mkdir(QStringLiteral("lijst.txt"));
        else
            folder.write(QStringLiteral("lijst.txt"), old);
        if (kind == QLatin1String("read-only") || kind == QLatin1String("folder-read-only"))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        if (kind == QLatin1String("write-only"))
            QFile::setPermissions(path, QFile::WriteOwner);
        const QStringList before = folderEntries(folder.path());
        // Ten lines of 500 bytes plus line breaks make 5020 bytes, well past the 1000-byte limit
        // of the "full" row.
        const QList<QByteArray> longLines(10, QByteArray(500, 'n'));

        QString error;
        if (kind == QLatin1String("full")) {
            // The lowered limit and the ignored signal last only for this block, and are restored
            // before the checks below run.
            FileSizeLimit limit(1000);
            error = inOutErrorOf([&] { replaceLines(path, longLines); });
        } else if (kind == QLatin1String("folder-read-only")) {
            // The folder loses its write bit only around the call, and gets it back right after so
            // the checks and the folder's cleanup can work.
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            error = inOutErrorOf([&] { replaceLines(path, longLines); });
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            error = inOutErrorOf([&] { replaceLines(path, longLines); });
        }

        // The message names the file, in the system's words or the game's own.
        QVERIFY2(error.startsWith(QLatin1Char('"') + path + QLatin1Char('"')) && error.contains(message),
                 qPrintable(error));
        // A failed replacement leaves no new entry in the folder and the old bytes unchanged.
        QCOMPARE(folderEntries(folder.path()), before);
        // The read bit is given back so that folder.read can compare the content, for the
        // write-only row in particular.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (kind != QLatin1String("folder"))
            QCOMPARE(folder.read(QStringLiteral("lijst.txt")), old);
    }

    // Each row makes an entry at the list's name that is no regular file, either directly or
    // through a link.
    void whatIsNoRegularFileIsRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe without a writer") << "pipe";
        QTest::newRow("a link to a pipe") << "link to pipe";
        QTest::newRow("a socket") << "socket";
        QTest::newRow("a link to a character device") << "device";
    }

    void whatIsNoRegularFileIsRefusedWithoutWaiting()
    {
        QFETCH(QString, kind);
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        makeSpecialFile(folder, kind, path);
        // writtenFile resolves links, so target is the file a save would actually write. The error
        // from replaceLines names this target, not the link.
        const QString target = platform::text_file::writtenFile(path);
        const QStringList before = folderEntries(folder.path());
        const QStringList besideTarget = folderEntries(QFileInfo(target).path());
        // A blocking open would hang here until the test's time-out.
        QCOMPARE(inOutErrorOf([&] { readLines(path, 10, unbounded); }), QStringLiteral("Not a regular file"));
        QCOMPARE(inOutErrorOf([&] { replaceLines(path, {"Anna 3"}); }),
                 QStringLiteral("\"%1\": Not a regular file").arg(target));
        // Refused before anything was made, here or beside what the link leads to.
        QCOMPARE(folderEntries(folder.path()), before);
        QCOMPARE(folderEntries(QFileInfo(target).path()), besideTarget);
    }

    // readLines runs with a bound of 4096 bytes. Nine short lines followed by a 900-byte tenth
    // line stay within it. A 5000-byte tenth line, or 200 KiB without any line break, is refused.
    // Bytes after the tenth line's end do not count, however many there are.
    void linesThatDoNotEndWithinTheBoundAreRefusedNamingTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        const QByteArray nineLines = QByteArray("kort\r\n").repeated(9);
        QTest::newRow("ten lines within the bound") << nineLines + QByteArray(900, 'x') + "\r\n" << false;
        QTest::newRow("a tenth line past the bound") << nineLines + QByteArray(5000, 'x') + "\r\n" << true;
        QTest::newRow("no line break at all") << QByteArray(200 * 1024, 'x') << true;
        QTest::newRow("past the bound after the tenth line") << nineLines + "x\r\n" + QByteArray(200 * 1024, 'y')
                                                             << false;
    }

    void linesThatDoNotEndWithinTheBoundAreRefusedNamingTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        PlayFolder folder;
        folder.write(QStringLiteral("lijst.txt"), bytes);
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        // inOutErrorOf gives "<no error>" when nothing was thrown, which the branch below relies
        // on.
        const QString error = inOutErrorOf([&] { readLines(path, 10, 4096); });
        if (refused) {
            QVERIFY2(error.contains(path) && error.contains(QLatin1String("te groot")), qPrintable(error));
        } else {
            QCOMPARE(error, QStringLiteral("<no error>"));
            QCOMPARE(readLines(path, 10, 4096).size(), 10);
        }
    }

    // A 4 GiB file without line breaks is refused once the 8 MiB bound is reached, instead of
    // being read to its end. A link to /dev/zero is refused as not regular before any read, so its
    // endless zeros are never read.
    void anEndlessFileIsRefusedWithinTheBound()
    {
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        // A sparse file of 4 GB without a line break, and a link to /dev/zero.
        QFile sparse(path);
        // resize extends the empty file to 4 GiB without writing its bytes.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(4LL << 30));
        sparse.close();
        QVERIFY(inOutErrorOf([&] { readLines(path, 10, 8 << 20); }).contains(QLatin1String("te groot")));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        QCOMPARE(inOutErrorOf([&] { readLines(path, 10, 8 << 20); }), QStringLiteral("Not a regular file"));
    }

    // A save through a symbolic link writes the file the link leads to and leaves the link in
    // place. It leaves nothing else in the target's folder, and writtenFile reports that target.
    void aSaveThroughALinkWritesItsTargetAndKeepsTheLink()
    {
        PlayFolder folder;
        QDir(folder.path()).mkdir(QStringLiteral("gedeeld"));
        const QString target = folder.path(QStringLiteral("gedeeld/lijst.txt"));
        const QString link = folder.path(QStringLiteral("lijst.txt"));
        folder.write(QStringLiteral("gedeeld/lijst.txt"), "oud\r\n");
        // The link target is relative, so it is resolved from the link's own folder.
        QVERIFY(QFile::link(QStringLiteral("gedeeld/lijst.txt"), link));

        replaceLines(link, {"Anna 3"});

        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(folder.read(QStringLiteral("gedeeld/lijst.txt")), QByteArray("Anna 3\r\n"));
        QCOMPARE(folderEntries(folder.path(QStringLiteral("gedeeld"))), QStringList{"lijst.txt"});
        QCOMPARE(platform::text_file::writtenFile(link), target);

        // A save cut off left its journal beside the file, not beside the
        // link; one beside the link (for the same file, say) is not its.
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &info) == 0);
        // pathFor gives the journal name that belongs to a file. journal::write returns 0 on
        // success and stores the stat of the file the journal is for. The one beside the file
        // matches the target, while the one beside the link does not belong to it.
        const QByteArray besideFile = platform::journal::pathFor(QFile::encodeName(target));
        const QByteArray besideLink = platform::journal::pathFor(QFile::encodeName(link));
        QCOMPARE(platform::journal::write(besideFile, info, "Half 9\r\n"), 0);
        QCOMPARE(platform::journal::write(besideLink, info, "Fout 0\r\n"), 0);
        // A read through the link already gives the journal's content, because a whole journal for
        // this file stands for a save that was cut off. The journal beside the link is ignored.
        QCOMPARE(readLines(link, 10, unbounded), QList<QByteArray>{"Half 9"});
        // updateLines passes the current lines to the callback and writes the list it returns.
        // Here the current lines come from the journal, the save is finished, and that journal is
        // removed, so only the list is left in "gedeeld".
        platform::text_file::updateLines(link, 10, unbounded, [](const std::optional<QList<QByteArray>> &current) {
            return QList<QByteArray>{"Bram 4"} + current.value_or(QList<QByteArray>());
        });
        QCOMPARE(folder.read(QStringLiteral("gedeeld/lijst.txt")), QByteArray("Bram 4\r\nHalf 9\r\n"));
        QCOMPARE(folderEntries(folder.path(QStringLiteral("gedeeld"))), QStringList{"lijst.txt"});
        // The journal beside the link was never the file's journal, so the save left it alone. It
        // is removed here by hand.
        QVERIFY(QFileInfo::exists(QFile::decodeName(besideLink)));
        QVERIFY(QFile::remove(QFile::decodeName(besideLink)));

        // A link to a link, and a link whose file is not there yet.
        QVERIFY(QFile::link(QStringLiteral("lijst.txt"), folder.path(QStringLiteral("tweede.txt"))));
        replaceLines(folder.path(QStringLiteral("tweede.txt")), {"Bram 5"});
        QCOMPARE(folder.read(QStringLiteral("gedeeld/lijst.txt")), QByteArray("Bram 5\r\n"));
        // A link whose target does not exist yet: the save creates the target, and the name stays
        // a link.
        QVERIFY(QFile::link(QStringLiteral("gedeeld/nieuw.txt"), folder.path(QStringLiteral("nieuw.txt"))));
        replaceLines(folder.path(QStringLiteral("nieuw.txt")), {"Cor 1"});
        QVERIFY(QFileInfo(folder.path(QStringLiteral("nieuw.txt"))).isSymLink());
        QCOMPARE(folder.read(QStringLiteral("gedeeld/nieuw.txt")), QByteArray("Cor 1\r\n"));
    }

    // In a folder that takes no new file, no temporary or journal file can be made, so the file is
    // rewritten in place. Its inode stays the same and nothing else appears. The 50 old lines are
    // longer than the new content, so the exact bytes read afterwards also show the file was
    // shortened.
    void aWritableFileInAFolderThatTakesNoNewFileIsRewrittenInPlace()
    {
        PlayFolder folder;
        QDir(folder.path()).mkdir(QStringLiteral("vast"));
        const QString path = folder.path(QStringLiteral("vast/lijst.txt"));
        folder.write(QStringLiteral("vast/lijst.txt"), QByteArray("lang oud\r\n").repeated(50));
        // Gives 0 when stat fails, which would make the inode comparison fail.
        const auto inodeOf = [](const QString &file) {
            struct stat info {};
            return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        const ino_t inode = inodeOf(path);
        {
            // The closing lasts only for this block, so the folder takes new files again before
            // the checks below.
            FolderTakingNoNewFile closed(folder.path(QStringLiteral("vast")));
            if (!closed.closed())
                QSKIP("this file system cannot close a folder to new files for this user");
            replaceLines(path, {"Anna 3", "Bram 12"});
        }
        QCOMPARE(folder.read(QStringLiteral("vast/lijst.txt")), QByteArray("Anna 3\r\nBram 12\r\n"));
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(folderEntries(folder.path(QStringLiteral("vast"))), QStringList{"lijst.txt"});
    }

    // Each of 200 attempts forks a child that saves the new lines and is killed after a random 0
    // to 3 ms. readLines must then return all the old lines or all the new ones. finishedByJournal
    // counts the times the new lines came from a journal, because the file itself did not yet hold
    // them.
    void aSaveKilledAtAnyMomentReadsAsTheOldFileOrTheNewOne()
    {
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        const QList<QByteArray> oldLines(10, QByteArray(2000, 'o'));
        const QList<QByteArray> newLines(10, QByteArray(3000, 'n'));

        int sawOld = 0, sawNew = 0, finishedByJournal = 0;
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Also settles the journal the last killed save left.
            replaceLines(path, oldLines);
            QCOMPARE(folderEntries(folder.path()), (QStringList{"lijst.txt", "o.jpg", "x.jpg"}));
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            // The child leaves through _exit, so the test framework's exit handlers never run in
            // the forked copy.
            if (child == 0) {
                replaceLines(path, newLines);
                ::_exit(0);
            }
            ::usleep(QRandomGenerator::global()->bounded(3000));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);

            const QList<QByteArray> now = readLines(path, 10, unbounded);
            QVERIFY2(now == oldLines || now == newLines,
                     qPrintable(QStringLiteral("attempt %1: %2 lines").arg(attempt).arg(now.size())));
            (now == oldLines ? sawOld : sawNew)++;
            const QByteArray raw = folder.read(QStringLiteral("lijst.txt"));
            // The file is counted as cut off when its raw bytes do not begin with the first two
            // new lines although readLines returned the new list.
            if (now == newLines && !raw.startsWith(QByteArray(3000, 'n') + "\r\n" + QByteArray(3000, 'n')))
                ++finishedByJournal; // the file itself was cut off
        }
        // The counts are only reported; which outcome occurs depends on timing, so none is
        // required.
        qInfo("killed saves: %d read old, %d new (%d of them cut off and read from the journal)", sawOld, sawNew,
              finishedByJournal);
    }

    // The full disk is tested with and without a folder that can take a journal.
    void aFullDiskLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<bool>("folderClosed");
        QTest::newRow("a folder that takes a journal") << false;
        QTest::newRow("a folder that takes no new file") << true;
    }

    void aFullDiskLeavesTheFileAsItWas()
    {
        QFETCH(bool, folderClosed);
        // A 64 KiB tmpfs is mounted for the test. If mounting is not possible, the reason from
        // why() is used to skip.
        ScratchMount disk("tmpfs", "size=64k");
        if (!disk.ok())
            QSKIP(disk.why().constData());
        QDir(disk.path()).mkdir(QStringLiteral("vast"));
        const QString path = disk.path(QStringLiteral("vast/lijst.txt"));
        // Nine lines and most of a tenth fill one 4 KB page; the new list needs two.
        const QList<QByteArray> oldLines(10, QByteArray(390, 'o'));
        replaceLines(path, oldLines);
        const QByteArray oldBytes = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Ten lines of 390 bytes plus CR LF each make 10 × 392 = 3920 bytes.
        QCOMPARE(oldBytes.size(), 3920);
        {
            QFile filler(disk.path(QStringLiteral("vulling")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'v');
            // Blocks of 4 KiB are written until a write or flush fails, so the disk has no free
            // page left.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }

        // The new list is 600 + 9 × 390 bytes plus ten CR LF pairs, 4130 bytes, which is more than
        // one 4096-byte page.
        const QList<QByteArray> newLines = QList<QByteArray>{QByteArray(600, 'n')} + oldLines.mid(0, 9);
        QString error;
        {
            // optional closes the folder only in the row that asks for it. Its destructor at the
            // end of the block reopens the folder before the checks.
            std::optional<FolderTakingNoNewFile> closed;
            if (folderClosed) {
                closed.emplace(disk.path(QStringLiteral("vast")));
                if (!closed->closed())
                    QSKIP("this file system cannot close a folder to new files for this user");
            }
            error = inOutErrorOf([&] { replaceLines(path, newLines); });
        }
        // The save fails with the disk-full error, named with its file. The old bytes stay and no
        // journal is left in the folder.
        QCOMPARE(error, QStringLiteral("\"%1\": I/O error 28").arg(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldBytes);
        QCOMPARE(folderEntries(disk.path(QStringLiteral("vast"))), QStringList{"lijst.txt"});
    }

    // What a save finds at its journal's name decides whether it may go on.
    void whatLiesAtTheJournalsNameDecidesTheSave_data()
    {
        // Each row puts something at the journal's name before a save. When that is nothing, an
        // empty file, a journal cut off, or a journal for another file, it is ignored and the save
        // goes ahead. A whole journal for this file is read as the current content. A link, a pipe
        // or a player's own text is not the game's, so the save is refused and everything is left
        // alone.
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QByteArray>("readBefore"); // the first line a read gives before the save
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing") << "none" << QByteArray("oud") << true;
        QTest::newRow("an empty journal") << "empty" << QByteArray("oud") << true;
        QTest::newRow("a journal cut off in its header") << "cut header" << QByteArray("oud") << true;
        QTest::newRow("a journal cut off in its content") << "cut content" << QByteArray("oud") << true;
        QTest::newRow("a whole journal for a file since replaced") << "other file" << QByteArray("oud") << true;
        QTest::newRow("a whole journal of a save cut off") << "whole" << QByteArray("Cor 7") << true;
        QTest::newRow("a link") << "link" << QByteArray("oud") << false;
        QTest::newRow("a pipe") << "pipe" << QByteArray("oud") << false;
        QTest::newRow("a player's own text") << "text" << QByteArray("oud") << false;
    }

    void whatLiesAtTheJournalsNameDecidesTheSave()
    {
        QFETCH(QString, journal);
        QFETCH(QByteArray, readBefore);
        QFETCH(bool, saved);
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("lijst.txt"));
        folder.write(QStringLiteral("lijst.txt"), "oud\r\n");
        const QByteArray file = QFile::encodeName(path);
        const QByteArray journalFile = platform::journal::pathFor(file);
        struct stat info {};
        QVERIFY(::stat(file.constData(), &info) == 0);
        struct stat otherFile = info;
        // The same stat with the inode raised by one makes a journal for a different file.
        ++otherFile.st_ino;
        if (journal == QLatin1String("empty"))
            folder.write(QFile::decodeName(platform::journal::pathFor("lijst.txt")), {});
        else if (journal == QLatin1String("cut header"))
            folder.write(QFile::decodeName(platform::journal::pathFor("lijst.txt")), "boter-kaas-en-eieren jour");
        else if (journal == QLatin1String("whole"))
            QCOMPARE(platform::journal::write(journalFile, info, "Cor 7\r\n"), 0);
        else if (journal == QLatin1String("other file"))
            QCOMPARE(platform::journal::write(journalFile, otherFile, "Cor 7\r\n"), 0);
        else if (journal == QLatin1String("cut content")) {
            QCOMPARE(platform::journal::write(journalFile, info, "Cor 7\r\nDirk 8\r\n"), 0);
            // Cutting off the last three bytes leaves the journal ending partway through its
            // content.
            QVERIFY(::truncate(journalFile.constData(), QFileInfo(QFile::decodeName(journalFile)).size() - 3) == 0);
        } else if (journal == QLatin1String("link"))
            QVERIFY(::symlink("lijst.txt", journalFile.constData()) == 0);
        else if (journal == QLatin1String("pipe"))
            QVERIFY(::mkfifo(journalFile.constData(), 0644) == 0);
        else if (journal == QLatin1String("text"))
            folder.write(QFile::decodeName(platform::journal::pathFor("lijst.txt")), "mijn eigen aantekeningen\n");

        // Even before the save, a read shows whether the journal was taken as a cut-off save; only
        // the "whole" row reads its content.
        QCOMPARE(readLines(path, 10, unbounded).value(0), readBefore);
        const QString error = inOutErrorOf([&] {
            platform::text_file::updateLines(path, 10, unbounded, [](const std::optional<QList<QByteArray>> &current) {
                return QList<QByteArray>{"Anna 3"} + current.value_or(QList<QByteArray>());
            });
        });

        struct stat after {};
        if (saved) {
            QCOMPARE(error, QStringLiteral("<no error>"));
            // A successful save writes the new line before what was read, and leaves nothing at
            // the journal's name.
            QCOMPARE(folder.read(QStringLiteral("lijst.txt")), "Anna 3\r\n" + readBefore + "\r\n");
            QVERIFY(::lstat(journalFile.constData(), &after) != 0);
        } else {
            // A refusal names the journal, writes nothing to the list, and leaves the entry at the
            // journal's name in place.
            QVERIFY2(error.contains(QFile::decodeName(journalFile)), qPrintable(error));
            QCOMPARE(folder.read(QStringLiteral("lijst.txt")), QByteArray("oud\r\n"));
            QVERIFY(::lstat(journalFile.constData(), &after) == 0); // not the game's: left alone
        }
    }

    // Names close to the journal's or to a temporary file's, differing by a leading dot, a suffix
    // or letter case, are not the game's. A save leaves each of them in place, byte for byte.
    void namesLikeTheGamesOwnAreNeverTouched()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("lijst.txt"), "oud\r\n");
        const QStringList players{".lijst.txt.backup", ".lijst.txt.Ab12Cd", ".lijst.txt.lock",
                                  "lijst.txt.boter-kaas-en-eieren-journal",
                                  ".lijst.txt.boter-kaas-en-eieren-journal~", ".LIJST.txt.boter-kaas-en-eieren-journal"};
        for (const QString &name : players)
            folder.write(name, "van de speler");
        const QStringList before = folderEntries(folder.path());

        replaceLines(folder.path(QStringLiteral("lijst.txt")), {"Anna 3"});

        QCOMPARE(folderEntries(folder.path()), before);
        for (const QString &name : players)
            QCOMPARE(folder.read(name), QByteArray("van de speler"));
    }

    // After the working folder is removed, currentFolder still returns the path it had, and
    // absoluteFileName builds names from it. Reads and saves fail with a message naming that
    // folder. Nothing is created in the parent folder or in "/", so there is no fallback to
    // another folder.
    void aRemovedWorkingFolderIsNamedAndNothingIsMadeAnywhere()
    {
        PlayFolder outer;
        QVERIFY(QDir(outer.path()).mkdir(QStringLiteral("spel")));
        const QString game = outer.path(QStringLiteral("spel"));
        QVERIFY(QDir::setCurrent(game));
        outer.write(QStringLiteral("spel/lijst.txt"), "oud\r\n");
        // This first call is made while the folder still exists, in the same way the game looks at
        // its start.
        QCOMPARE(platform::currentFolder(), game); // as the game looks at its start
        QVERIFY(QDir(game).removeRecursively());
        const QStringList outerBefore = folderEntries(outer.path());
        const QStringList rootBefore = folderEntries(QStringLiteral("/"));

        const QString named = QStringLiteral("De map \"%1\" bestaat niet meer").arg(game);
        QCOMPARE(platform::currentFolder(), game);
        QCOMPARE(platform::absoluteFileName(QStringLiteral("x.jpg")), game + QStringLiteral("/x.jpg"));
        QCOMPARE(inOutErrorOf([] { readLines(platform::absoluteFileName(QStringLiteral("lijst.txt")), 10, unbounded); }),
                 named);
        // A name in different letter case, which does not exist, is refused the same way.
        QCOMPARE(inOutErrorOf([] { replaceLines(platform::absoluteFileName(QStringLiteral("Lijst.txt")), {"Anna 3"}); }),
                 named);
        QCOMPARE(folderEntries(outer.path()), outerBefore);
        QCOMPARE(folderEntries(QStringLiteral("/")), rootBefore);
        // Moves out of the removed folder, so later code has a working folder that exists.
        QDir::setCurrent(outer.path());
    }

    // Twenty-five levels of 200-byte names make the working folder longer than PATH_MAX.
    // currentFolder still returns all its bytes, and saves and reads through absoluteFileName work
    // as anywhere else.
    void aWorkingFolderLongerThanTheSystemTakesWorksLikeAnyOther()
    {
        PlayFolder outer;
        const QByteArray level(200, 'd');
        QByteArray deep = QFile::encodeName(outer.path());
        for (int i = 0; i < 25; ++i) {
            // Each level is made and entered by its short relative name, so no call ever receives
            // the whole long path.
            QVERIFY(::mkdir(level.constData(), 0755) == 0 && ::chdir(level.constData()) == 0);
            deep += '/' + level;
        }
        QVERIFY(deep.size() > PATH_MAX);
        QCOMPARE(platform::encodeFileName(platform::currentFolder()), deep);

        const QString list = platform::absoluteFileName(QStringLiteral("lijst.txt"));
        replaceLines(list, {"Anna 3"});
        replaceLines(list, {"Bram 5", "Anna 3"});
        QCOMPARE(readLines(list, 10, unbounded), (QList<QByteArray>{"Bram 5", "Anna 3"}));
        struct stat info {};
        // The file holds two lines of six characters, each followed by CR LF, so it is 16 bytes.
        QVERIFY(::stat("lijst.txt", &info) == 0 && info.st_size == 16);

        QDir::setCurrent(outer.path());
        // The deep tree is removed by its short top name from the outer folder.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QString::fromLatin1(level)});
    }

    // Each row gives a path, relative to the play folder, whose bytes are not UTF-8 in the file
    // name, in its folder, or at every level.
    void namesThatAreNotUtf8KeepTheirBytesAtEveryLevel_data()
    {
        QTest::addColumn<QByteArray>("relative");
        QTest::newRow("the file") << QByteArray("lijst\xe9.txt");
        QTest::newRow("its folder") << QByteArray("caf\xe9/lijst.txt");
        QTest::newRow("every level") << QByteArray("\xff/caf\xe9/\xc3(\xfe.txt");
    }

    void namesThatAreNotUtf8KeepTheirBytesAtEveryLevel()
    {
        QFETCH(QByteArray, relative);
        PlayFolder folder;
        const qsizetype slash = relative.lastIndexOf('/');
        // makeFolders creates the folders and returns their encoded path, or an empty array on
        // failure, which the next line checks.
        QByteArray path = slash < 0 ? QFile::encodeName(folder.path()) : folder.makeFolders(relative.left(slash));
        QVERIFY(!path.isEmpty());
        const QByteArray file = relative.mid(slash + 1);
        path += '/' + file;
        const QString name = platform::decodeFileName(path);

        replaceLines(name, {"Anna 3"});
        QCOMPARE(readLines(name, 10, unbounded), QList<QByteArray>{"Anna 3"});
        struct stat info {};
        // One line of six characters plus CR LF gives 8 bytes on disk under the exact original
        // bytes.
        QVERIFY(::stat(path.constData(), &info) == 0 && info.st_size == 8);

        // Through a link in the same folder, also from the working folder.
        const QByteArray link = path + ".link";
        QVERIFY(::symlink(path.constData(), link.constData()) == 0);
        replaceLines(platform::decodeFileName(link), {"Bram 5"});
        // Resolving the link gives back exactly the bytes of the file's path, with nothing lost in
        // decoding.
        QCOMPARE(platform::encodeFileName(platform::text_file::writtenFile(platform::decodeFileName(link))), path);
        const QByteArray folderBytes = path.left(path.lastIndexOf('/'));
        QVERIFY(::chdir(folderBytes.constData()) == 0);
        // From inside the folder, the bare file name reaches the same file and resolves to the
        // same full bytes.
        QCOMPARE(readLines(platform::decodeFileName(file), 10, unbounded), QList<QByteArray>{"Bram 5"});
        QCOMPARE(platform::encodeFileName(platform::text_file::writtenFile(platform::decodeFileName(file))), path);
        QVERIFY(::lstat(link.constData(), &info) == 0 && S_ISLNK(info.st_mode));

        // A cut-off save's journal beside it is read, then finished and removed.
        const QByteArray journal = platform::journal::pathFor(path);
        QVERIFY(::stat(path.constData(), &info) == 0);
        QCOMPARE(platform::journal::write(journal, info, "Cor 7\r\n"), 0);
        QCOMPARE(readLines(platform::decodeFileName(file), 10, unbounded), QList<QByteArray>{"Cor 7"});
        platform::text_file::updateLines(platform::decodeFileName(file), 10, unbounded,
                                         [](const std::optional<QList<QByteArray>> &current) {
                                             return QList<QByteArray>{"Dirk 8"} + current.value_or(QList<QByteArray>());
                                         });
        QCOMPARE(readLines(platform::decodeFileName(link), 10, unbounded), (QList<QByteArray>{"Dirk 8", "Cor 7"}));
        QVERIFY(::lstat(journal.constData(), &info) != 0);
        QVERIFY(::lstat(path.constData(), &info) == 0 && ::lstat(link.constData(), &info) == 0);
        // Changes back to the play folder, so the working folder is no longer the non-UTF-8 folder
        // inside it.
        QDir::setCurrent(folder.path());
    }
};

BKE_TEST_MAIN(TestTextFile)
#include "test_text_file.moc"
