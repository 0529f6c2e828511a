// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score file: reading its ten lines, the entry a save makes, and
// replacing it safely, also with other programs saving to it.
#include "platform/errors/exceptions.h"
#include "platform/files/file_lock.h"
#include "platform/files/journal.h"
#include "platform/files/regular_file.h"
#include "platform/files/text_file.h"
#include "scores/highscore_file.h"
#include "support/checks.h"
#include "support/play_folder.h"
#include "support/test_main.h"

#include <QDir>
#include <QProcess>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using scores::Entries;

namespace {

// Copies up to the first lines into a fresh Entries; the slots past them keep their default, empty
// value, which the ten-line comparisons below expect. More lines than Entries holds would write
// past its end.
Entries entries(const QList<QByteArray> &first)
{
    Entries all;
    std::copy(first.begin(), first.end(), all.begin());
    return all;
}


// Lists hidden files and folders as well, sorted by name, so a lock file, a journal or a second
// list left behind by a save shows up in the comparisons.
QStringList files(const PlayFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name);
}

// Reads with plain POSIX calls so that the path's bytes reach the system unchanged, as the tests
// with non-UTF-8 folder names need. A read error ends the loop with whatever was read so far.
QByteArray bytesOf(const QByteArray &path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY);
    // An open failure returns "(missing)" instead of empty content, so a comparison with an empty
    // or real file then fails with a readable value.
    if (fd < 0)
        return "(missing)";
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

// The mode passed to open is cut by the umask and is ignored when the file already exists, so
// chmod afterwards sets the exact mode. True only if every byte was written and chmod succeeded.
bool writeBytes(const QByteArray &path, const QByteArray &content, mode_t mode = 0644)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    const bool written = fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
    if (fd >= 0)
        ::close(fd);
    return written && ::chmod(path.constData(), mode) == 0;
}

// Uses lstat, so a symbolic link counts as present even when it points nowhere.
bool exists(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// Other accounts on the same machine, for a list shared between accounts:
// the save-entries helper copied where they may run it, started under their
// user and group ids. Both belong to one group, as players of a shared
// games folder do.
constexpr uid_t otherAccount = 65534; // nobody
constexpr uid_t listOwner = 65534;    // nobody
// Differs from listOwner, so may() judges this account by the group bits rather than the owner
// bits.
constexpr uid_t groupMate = 2;        // bin
constexpr gid_t sharedGroup = 65534;  // nogroup

// The list a save of "Nieuw 0" makes of before: ten lines, the entry first.
QList<QByteArray> withNewEntry(const QList<QByteArray> &before)
{
    // For before {"A", "B"} this gives "Nieuw 0", "A", "B" and seven empty lines; with ten lines
    // before, the tenth drops off. "Nieuw 0" is the entry the helper saves when run with the name
    // "Nieuw" and a count of 1.
    QList<QByteArray> after = QList<QByteArray>{"Nieuw 0"} + before.mid(0, 9);
    while (after.size() < 10)
        after.append(QByteArray());
    return after;
}

// What an account may do with a file or folder of the list's owner and group.
bool may(int mode, uid_t account, int what /* 4 read, 2 write */)
{
    // The owner bits sit six bits up and the group bits three; any account other than the owner is
    // judged by the group bits, since every saver here is in sharedGroup. Example: mode 0644 gives
    // 6 for the owner, which has the write bit 2, and 4 for the group mate, which does not.
    return ((account == listOwner ? mode >> 6 : mode >> 3) & what) != 0;
}

// Whether a save must succeed: the account may read and write the list, or
// make it where there is none; a journal of a cut-off save of the other
// account must be finished, so it must be removable (a writable folder,
// where a sticky one also asks for its owner) or at least writable.
bool expectSaved(int folderMode, int listMode, const QString &leftover, uid_t saver)
{
    // With no list the save has to create one, which needs write access to the folder.
    if (listMode < 0)
        return may(folderMode, saver, 2);
    if (!may(listMode, saver, 4) || !may(listMode, saver, 2))
        return false;
    // A leftover lock file of either account does not change the outcome; only a journal adds
    // conditions.
    if (!leftover.contains(QLatin1String("journal")))
        return true;
    // The journal, owned by the other account, may be read and written by
    // every class that may write the list; the saver is in its group.
    const bool groupWritesList = (listMode & 020) != 0;
    if (!groupWritesList)
        return false; // it cannot even be read, so it cannot be known spent
    // 01000 is the sticky bit, under which only a file's owner may remove it from the folder.
    const bool sticky = (folderMode & 01000) != 0;
    const bool removable = may(folderMode, saver, 2) && (!sticky || saver == listOwner);
    return removable || groupWritesList;
}

// The list of the game folder as the game reads it (a journal of a cut-off
// save included), under the name a first save gives it where there is none.
QList<QByteArray> listOf(const QByteArray &game)
{
    // Tries the lower-case name first, then the name a first save gives, and reads the first one
    // present.
    for (const QByteArray name : {"/highscores.txt", "/Highscores.txt"}) {
        if (!exists(game + name))
            continue;
        try {
            // Reads at most ten lines, with a bound of 1 << 20 passed to readLines.
            return platform::text_file::readLines(QFile::decodeName(game + name), 10, 1 << 20);
        } catch (const platform::EInOutError &error) {
            // Turns a read error into a one-line list, so the grid goes on and the message appears
            // in the failure text.
            return {"(unreadable: " + error.message().toUtf8() + ')'};
        }
    }
    // Neither name exists: an empty list.
    return {};
}

QString helperFor(const PlayFolder &folder)
{
    // Other accounts run this copy inside the play folder. An earlier copy is removed first
    // because QFile::copy does not overwrite an existing file.
    const QString copy = folder.path(QStringLiteral("save-entries"));
    QFile::remove(copy);
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/save-entries"), copy))
        qFatal("cannot copy save-entries");
    // Owner read, write and execute; group and others read and execute only, so the other accounts
    // can run the helper but cannot change it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                    | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    return copy;
}

// A game folder two accounts share (list 0666, of this account); the other
// account saves "Bram 0" through startOtherAccountsSave(). Only root can
// switch to the other account.
struct SharedList {
    PlayFolder folder;
    // Members are initialized in declaration order, so folder exists before helper and list use
    // it; moving folder below them would hand them an unconstructed folder.
    QString helper = helperFor(folder);
    QByteArray list = QFile::encodeName(folder.path(QStringLiteral("highscores.txt")));

    // Sets the folder mode, then writes a one-entry list with mode 0666. The result is false if
    // either step fails.
    bool prepare(mode_t folderMode)
    {
        return ::chmod(QFile::encodeName(folder.path()).constData(), folderMode) == 0
               && writeBytes(list, "Oud 1\r\n", 0666);
    }

    void startOtherAccountsSave(QProcess &process) const
    {
        // setpriv runs the helper with the other account's real user and group ids and no
        // supplementary groups. Name "Bram" and count 1 make it save the single entry "Bram 0".
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=%1").arg(otherAccount), QStringLiteral("--regid=%1").arg(otherAccount),
                       QStringLiteral("--clear-groups"), helper, folder.path(), QStringLiteral("Bram"),
                       QStringLiteral("1")});
    }
};

} // namespace

class TestHighscoreFile : public QObject {
    Q_OBJECT

private slots:
    void theFirstTenLinesAreTheEntries_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QByteArray>>("first");

        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("three lines") << QByteArray("A 1\r\nB 2\r\nC 3\r\n") << QList<QByteArray>{"A 1", "B 2", "C 3"};
        QTest::newRow("LF only") << QByteArray("A 1\nB 2\n") << QList<QByteArray>{"A 1", "B 2"};
        QByteArray twelve;
        QList<QByteArray> ten;
        // Builds twelve lines "A 1" to "L 1" but expects only "A 1" to "J 1": the lines after the
        // tenth are not read.
        for (char c = 'A'; c < 'A' + 12; ++c) {
            twelve += QByteArray(1, c) + " 1\r\n";
            if (c < 'A' + 10)
                ten.append(QByteArray(1, c) + " 1");
        }
        QTest::newRow("twelve lines") << twelve << ten;
        // A line far longer than an entry is still returned whole, and the line after it is the
        // second entry.
        const QByteArray thousand(1000, 'w');
        QTest::newRow("a line of 1,000 characters") << thousand + "\r\nB 2\r\n" << QList<QByteArray>{thousand, "B 2"};
    }

    void theFirstTenLinesAreTheEntries()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, first);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), content);
        // readHighscoreFile gets no path; the file it reads is the one written into folder just
        // above. Rows with fewer than ten lines expect the rest empty.
        QCOMPARE(scores::readHighscoreFile(), entries(first));
    }

    void aMissingFileIsNotFound()
    {
        PlayFolder folder;
        // A missing list and a folder under the list's name give different messages.
        QCOMPARE(inOutErrorOf([] { scores::readHighscoreFile(); }), QStringLiteral("File not found"));
        QDir(folder.path()).mkdir(QStringLiteral("highscores.txt"));
        QCOMPARE(inOutErrorOf([] { scores::readHighscoreFile(); }), QStringLiteral("File access denied"));
    }

    void theFileIsFoundWhateverTheLetterCaseOfItsName()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("HighScores.TXT"), "Oud 4\r\n");
        QCOMPARE(scores::readHighscoreFile()[0], QByteArray("Oud 4"));

        scores::writeHighscoreFile(entries({"Nieuw 5", "Oud 4"}));

        // The save replaces the file under its existing mixed-case name and adds none of its own;
        // o.jpg and x.jpg are the other files the play folder holds.
        QCOMPARE(files(folder), (QStringList{"HighScores.TXT", "o.jpg", "x.jpg"}));
        // Only the first 16 bytes are compared because the rest is blank padding lines.
        QCOMPARE(folder.read(QStringLiteral("HighScores.TXT")).left(16), QByteArray("Nieuw 5\r\nOud 4\r\n"));
    }

    void withSeveralCandidatesTheFirstInByteOrderIsTheFile()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "klein 1\r\n");
        folder.write(QStringLiteral("Highscores.txt"), "groot 2\r\n");
        // "Highscores.txt" comes first in byte order because 'H' (0x48) sorts before 'h' (0x68),
        // so both the read and the next save use that file.
        QCOMPARE(scores::readHighscoreFile()[0], QByteArray("groot 2"));
        QCOMPARE(scores::highscoreFileToWrite(), folder.path(QStringLiteral("Highscores.txt")));
    }

    void aSaveWithNoFileCreatesItAsHighscoresTxt()
    {
        PlayFolder folder;
        scores::writeHighscoreFile(entries({"N 2"}));
        QCOMPARE(files(folder), (QStringList{"Highscores.txt", "o.jpg", "x.jpg"}));
        // One entry and nine blank lines: a saved file always holds ten lines.
        QCOMPARE(folder.read(QStringLiteral("Highscores.txt")), QByteArray("N 2\r\n") + QByteArray("\r\n").repeated(9));
    }

    void aSaveShiftsTheEntriesDownAndDropsTheOldest()
    {
        const Entries before = entries({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
        // The new entry goes on top and each old entry moves down one; "J", the tenth, drops off.
        const Entries after = scores::withNewEntry(before, scores::makeEntry("N", 2));
        QCOMPARE(after, entries({"N 2", "A", "B", "C", "D", "E", "F", "G", "H", "I"}));

        PlayFolder folder;
        scores::writeHighscoreFile(after);
        QCOMPARE(folder.read(QStringLiteral("Highscores.txt")),
                 QByteArray("N 2\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n"));
    }

    void anEntryIsTheNameABlankAndTheScore_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("score");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("plain") << QByteArray("Bob") << 12 << QByteArray("Bob 12");
        // Three blanks, the separating blank and the score give four blanks before "1".
        QTest::newRow("three blanks") << QByteArray("   ") << 1 << QByteArray("    1");
        QTest::newRow("blanks kept") << QByteArray(" An ") << 0 << QByteArray(" An  0");
        QTest::newRow("255 characters") << QByteArray(255, 'z') << 3 << QByteArray(255, 'z') + " 3";
        // The "\r\n" pair becomes a single blank, so "An\r\nna" turns into "An na".
        QTest::newRow("a pasted line break") << QByteArray("An\r\nna") << 4 << QByteArray("An na 4");
        // Each bare "\n" or "\r" becomes its own blank.
        QTest::newRow("bare breaks") << QByteArray("a\nb\rc") << 5 << QByteArray("a b c 5");
        QTest::newRow("8-bit bytes as they are") << QByteArray("J\xe9r\xf4me") << 7 << QByteArray("J\xe9r\xf4me 7");
    }

    void anEntryIsTheNameABlankAndTheScore()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, score);
        QFETCH(QByteArray, entry);
        QCOMPARE(scores::makeEntry(name, score), entry);
    }

    void aSaveStartsFromTheFileAsItIsNowNotFromTheListLoaded()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "A 1\r\nB 2\r\n");
        // HighscoreLines holds the list the game loaded; the save is expected to update it as well
        // as the file.
        HighscoreLines = scores::readHighscoreFile();
        // Another window saves meanwhile.
        folder.write(QStringLiteral("highscores.txt"), "Ander 7\r\nA 1\r\nB 2\r\n");

        // The save rereads the file, so "Ander 7", written after the load, is kept below the new
        // entry.
        scores::saveEntry("Anna 3");

        const Entries written = entries({"Anna 3", "Ander 7", "A 1", "B 2"});
        QCOMPARE(HighscoreLines, written);
        QCOMPARE(scores::readHighscoreFile(), written);
    }

    void aFileThatCannotBeReadAgainIsSavedFromTheListInMemory_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("removed") << "removed";
        QTest::newRow("beyond the read bound") << "too large";
    }

    void aFileThatCannotBeReadAgainIsSavedFromTheListInMemory()
    {
        QFETCH(QString, what);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "A 1\r\n");
        HighscoreLines = scores::readHighscoreFile();
        if (what == QLatin1String("removed")) {
            folder.remove(QStringLiteral("highscores.txt"));
        } else {
            QFile big(folder.path(QStringLiteral("highscores.txt")));
            // A file one byte over maxHighscoreFileBytes cannot be read again, so the save has
            // only the list in memory to work from.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(scores::maxHighscoreFileBytes + 1));
        }

        scores::saveEntry("Anna 3");

        QCOMPARE(scores::readHighscoreFile(), entries({"Anna 3", "A 1"}));
    }

    void anEndlessFileIsRefusedNamingIt()
    {
        PlayFolder folder;
        QFile big(folder.path(QStringLiteral("highscores.txt")));
        // A sparse 4 GiB file with no line break; the error must name the file and the 32 MB
        // bound.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(4LL << 30)); // sparse: no line break
        big.close();
        const QString error = inOutErrorOf([] { scores::readHighscoreFile(); });
        QVERIFY2(error.contains(folder.path(QStringLiteral("highscores.txt"))) && error.contains(QLatin1String("32 MB")),
                 qPrintable(error));
    }

    void twoProgramsSavingAtOnceLoseNoEntry()
    {
        PlayFolder folder;
        const QString saver = QCoreApplication::applicationDirPath() + QStringLiteral("/save-entries");
        constexpr int rounds = 15;
        // Each program saves half of entryCount, so the two together exactly fill the list and no
        // entry may drop off the end; any lost update shows as a missing member of the set.
        constexpr int perProgram = scores::entryCount / 2;
        for (int round = 0; round < rounds; ++round) {
            // Each round starts from an empty list, so a loss in one round cannot hide in the
            // next.
            folder.write(QStringLiteral("highscores.txt"), {});
            QProcess first, second;
            first.start(saver, {folder.path(), QStringLiteral("Anna"), QString::number(perProgram)});
            second.start(saver, {folder.path(), QStringLiteral("Bram"), QString::number(perProgram)});
            QVERIFY(first.waitForFinished(30000) && second.waitForFinished(30000));
            QCOMPARE(first.exitCode(), 0);
            QCOMPARE(second.exitCode(), 0);

            const Entries saved = scores::readHighscoreFile();
            QSet<QByteArray> expected;
            for (int i = 0; i < perProgram; ++i)
                expected << scores::makeEntry("Anna", i) << scores::makeEntry("Bram", i);
            QVERIFY2(QSet<QByteArray>(saved.begin(), saved.end()) == expected,
                     qPrintable(QStringLiteral("round %1 lost an entry: %2")
                                    .arg(round).arg(QString::fromLatin1(QList<QByteArray>(saved.begin(), saved.end()).join('|')))));
        }
    }

    void aFolderWhoseNameIsNotUtf8KeepsItsBytesForTheListAndItsJournal_data()
    {
        QTest::addColumn<QByteArray>("folders");
        QTest::newRow("a Latin-1 folder") << QByteArray("caf\xe9");
        QTest::newRow("two levels, the deeper one odd") << QByteArray("spel/\xff\xfe lijst");
        QTest::newRow("a cut UTF-8 sequence above a valid name") << QByteArray("\xc3(/Caf\xc3\xa9");
    }

    void aFolderWhoseNameIsNotUtf8KeepsItsBytesForTheListAndItsJournal()
    {
        QFETCH(QByteArray, folders);
        PlayFolder folder;
        // makeFolders returns the new folder's path as bytes, empty if it could not make them.
        const QByteArray path = folder.makeFolders(folders);
        QVERIFY(!path.isEmpty() && ::chdir(path.constData()) == 0);
        QVERIFY(writeBytes(path + "/highscores.txt", "Oud 4\r\n"));
        // The journal of a save that was cut off, in the same odd folder.
        struct stat list {};
        QVERIFY(::stat((path + "/highscores.txt").constData(), &list) == 0);
        // A journal beside the list, written with the list's current stat, stands for a save that
        // was cut off before it replaced the list.
        const QByteArray journal = platform::journal::pathFor(path + "/highscores.txt");
        QCOMPARE(platform::journal::write(journal, list, "Half 9\r\nOud 4\r\n"), 0);

        // Reading already shows the journal's content, "Half 9" on top.
        HighscoreLines = scores::readHighscoreFile();
        QCOMPARE(HighscoreLines[0], QByteArray("Half 9"));
        scores::saveEntry("Anna 3");

        // The save builds on the journal's list: three entries and seven blank lines, ten in all.
        QCOMPARE(bytesOf(path + "/highscores.txt"),
                 QByteArray("Anna 3\r\nHalf 9\r\nOud 4\r\n") + QByteArray("\r\n").repeated(7));
        QVERIFY(!exists(journal));
        // The name the next save will use must encode back to the same bytes as the odd folder.
        QCOMPARE(platform::encodeFileName(scores::highscoreFileToWrite()), path + "/highscores.txt");
    }

    void aSaveMakesNoFileButTheListAndTouchesNoPlayersFile()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "A 1\r\n");
        // Names like the game's own or an earlier version's: never the game's to remove.
        const QStringList players{".Highscores.txt.backup", ".highscores.txt.Ab12Cd", ".highscores.txt.000000",
                                  ".highscores.txt.lock", "highscores.txt.boter-kaas-en-eieren-journal"};
        for (const QString &name : players)
            folder.write(name, "iets");
        const QStringList before = files(folder);

        scores::saveEntry("Anna 3");

        // The save adds no file and removes none: afterwards the folder lists exactly what it did
        // before.
        QCOMPARE(files(folder), before);
        for (const QString &name : players)
            QCOMPARE(folder.read(name), QByteArray("iets"));
    }

    // While one account saves, a save of another account waits for it, in
    // a folder that account may write or not (then it can make no file of
    // its own to lock), also in a sticky one.
    void twoAccountsSavingOneListExcludeEachOther_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::newRow("folder 0777") << 0777;
        QTest::newRow("folder 0755: the other account can make no file there") << 0755;
        QTest::newRow("folder 1777, sticky") << 01777;
    }

    void twoAccountsSavingOneListExcludeEachOther()
    {
        QFETCH(int, folderMode);
        if (::geteuid() != 0)
            QSKIP("a second account needs root to switch to; tools/test.sh runs the suite as root where it can");
        SharedList shared;
        QVERIFY(shared.prepare(mode_t(folderMode)));

        QProcess other;
        {
            // This account's save, slowed between reading the list and
            // writing it (a slow disk): it holds the list's lock meanwhile.
            const int fd = ::open(shared.list.constData(), O_RDWR | O_CLOEXEC); // not the other's
            QVERIFY(fd >= 0);
            platform::lockExclusively(fd, QString());
            const QByteArray before = bytesOf(shared.list);
            shared.startOtherAccountsSave(other);
            QVERIFY(other.waitForStarted());
            // Waits one second; if the other save finished in that time, the lock did not hold it
            // off, and its error output is shown.
            QVERIFY2(!other.waitForFinished(1000), other.readAllStandardError().constData()); // it waits
            const QByteArray now = "Anna 3\r\n" + before;
            // Writes "Anna 3" above the old content at offset 0, as this account's save would.
            QVERIFY(::pwrite(fd, now.constData(), size_t(now.size()), 0) == now.size());
            ::close(fd); // lets go
        }
        QVERIFY(other.waitForFinished(15000));
        QVERIFY2(other.exitCode() == 0, other.readAllStandardError().constData());
        // "Bram 0" above "Anna 3" shows the other account read the list only after this account's
        // write.
        QCOMPARE(bytesOf(shared.list).left(23), QByteArray("Bram 0\r\nAnna 3\r\nOud 1\r\n"));
    }

    // Every folder mode, list mode and leftover, saved by the list's owner
    // and by another account of its group: saved with nothing lost, or
    // refused with a message naming the file and the list as it was.
    void everyAccountSavesOrIsRefusedWithNothingLost()
    {
        if (::geteuid() != 0)
            QSKIP("two accounts need root to switch to; tools/test.sh runs the suite as root where it can");
        PlayFolder root;
        QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
        const QString helper = helperFor(root);
        // The grid crosses five folder modes, five list modes, four leftovers and two savers,
        // skipping journal cells that have no list.
        const QList<int> folderModes{0755, 0775, 0777, 01777, 0555};
        const QList<int> listModes{0644, 0664, 0666, 0622, -1}; // -1: no list yet
        const QStringList leftovers{"none", "the saver's old lock file", "the other's old lock file",
                                    "the other's journal of a save cut off"};
        const QByteArray oldList = "Oud 1\r\nOud 2\r\nOud 3\r\n" + QByteArray("\r\n").repeated(7);
        QStringList failures;
        int cell = 0;
        for (int folderMode : folderModes)
            for (int listMode : listModes)
                for (const QString &leftover : leftovers)
                    for (uid_t saver : {listOwner, groupMate}) {
                        if (listMode < 0 && leftover.contains(QLatin1String("journal")))
                            continue; // a journal is written for a list that exists
                        const QString name = QStringLiteral("folder %1, list %2, %3, saved by the %4")
                                                 .arg(folderMode, 4, 8, QLatin1Char('0'))
                                                 .arg(listMode < 0 ? QStringLiteral("missing")
                                                                   : QString::number(listMode, 8))
                                                 .arg(leftover, saver == listOwner ? "owner" : "group mate");
                        // Each cell gets a fresh folder spel1, spel2 and so on, so no leftover
                        // carries over from another cell.
                        const QByteArray game = QFile::encodeName(root.path(QStringLiteral("spel%1").arg(++cell)));
                        const QByteArray list = game + "/highscores.txt";
                        const uid_t other = saver == listOwner ? groupMate : listOwner;
                        // The folder is made 0700 and owned by listOwner and sharedGroup; its
                        // tested mode is set only later, after the list and leftovers are placed.
                        QVERIFY(::mkdir(game.constData(), 0700) == 0 && ::chown(game.constData(), listOwner, sharedGroup) == 0);
                        if (listMode >= 0)
                            QVERIFY(writeBytes(list, oldList, mode_t(listMode))
                                    && ::chown(list.constData(), listOwner, sharedGroup) == 0);
                        const QByteArray journal = platform::journal::pathFor(list);
                        if (leftover.contains(QLatin1String("lock"))) {
                            const QByteArray lock = game + "/.highscores.txt.lock";
                            QVERIFY(writeBytes(lock, {}, 0600)
                                    && ::chown(lock.constData(), leftover.contains(QLatin1String("saver's")) ? saver : other,
                                               sharedGroup) == 0);
                        } else if (leftover.contains(QLatin1String("journal"))) {
                            struct stat info {};
                            QVERIFY(::stat(list.constData(), &info) == 0);
                            // The journal holds "Half 9" above the old list minus its last "\r\n":
                            // 1 + 3 + 6 = ten lines.
                            QCOMPARE(platform::journal::write(journal, info, "Half 9\r\n" + oldList.left(oldList.size() - 2)), 0);
                            QVERIFY(::chown(journal.constData(), other, sharedGroup) == 0);
                        }
                        QVERIFY(::chmod(game.constData(), mode_t(folderMode)) == 0);
                        // Read after the leftovers are placed, so with a journal this list already
                        // starts with "Half 9".
                        const QList<QByteArray> before = listOf(game);

                        QProcess process;
                        // The saver runs under sharedGroup as its group, with no supplementary
                        // groups, so its access comes from the file modes alone.
                        process.start(QStringLiteral("setpriv"),
                                      {QStringLiteral("--reuid=%1").arg(saver), QStringLiteral("--regid=%1").arg(sharedGroup),
                                       QStringLiteral("--clear-groups"), helper, QFile::decodeName(game),
                                       QStringLiteral("Nieuw"), QStringLiteral("1")});
                        QVERIFY(process.waitForFinished(15000));
                        const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
                        const QList<QByteArray> after = listOf(game);
                        const bool saved = process.exitCode() == 0;

                        const bool mustSave = expectSaved(folderMode, listMode, leftover, saver);
                        QString fault;
                        if (saved != mustSave)
                            fault = saved ? QStringLiteral("saved, but should be refused")
                                          : QStringLiteral("refused (%1), but should be saved").arg(error);
                        else if (saved && after != withNewEntry(before))
                            fault = QStringLiteral("saved, but the list lost or changed entries: %1")
                                        .arg(QString::fromLatin1(after.join('|')));
                        else if (saved && platform::journal::look(journal, {}, 1 << 20).state == platform::journal::State::Hot)
                            fault = QStringLiteral("saved, but its journal is left to be applied again");
                        else if (!saved && after != before)
                            fault = QStringLiteral("refused, but the list changed");
                        else if (!saved && !error.contains(QFile::decodeName(list).replace(QStringLiteral("highscores"),
                                                                                        QStringLiteral("Highscores"), Qt::CaseSensitive))
                                 && !error.contains(QFile::decodeName(list)) && !error.contains(QFile::decodeName(journal)))
                            fault = QStringLiteral("refused, but the message names no file: %1").arg(error);
                        if (!fault.isEmpty())
                            failures << name + QStringLiteral(": ") + fault;
                    }
        // All failing cells are reported together instead of stopping at the first.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

BKE_TEST_MAIN(TestHighscoreFile)
#include "test_highscore_file.moc"
