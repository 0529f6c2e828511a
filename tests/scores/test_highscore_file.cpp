// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score file: reading its ten lines, the entry a save makes, and
// replacing it safely, also with other programs saving to it.
#include "platform/errors/exceptions.h"
#include "platform/files/file_lock.h"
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

Entries entries(const QList<QByteArray> &first)
{
    Entries all;
    std::copy(first.begin(), first.end(), all.begin());
    return all;
}


QStringList files(const PlayFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name);
}

QByteArray bytesOf(const QByteArray &path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "(missing)";
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

bool writeBytes(const QByteArray &path, const QByteArray &content, mode_t mode = 0644)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    const bool written = fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
    if (fd >= 0)
        ::close(fd);
    return written && ::chmod(path.constData(), mode) == 0;
}

bool exists(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// Another account on the same machine, for a list shared between accounts:
// the save-entries helper copied where that account may run it, started
// under its user and group ids.
constexpr uid_t otherAccount = 65534; // nobody

QString helperFor(const PlayFolder &folder)
{
    const QString copy = folder.path(QStringLiteral("save-entries"));
    QFile::remove(copy);
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/save-entries"), copy))
        qFatal("cannot copy save-entries");
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                    | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    return copy;
}

// A game folder two accounts share (folder 0777, list 0666), whose lock
// file this account made earlier with the given mode; the other account
// saves "Bram 0" through save(). Only root can switch to the other account.
struct SharedList {
    PlayFolder folder;
    QString helper = helperFor(folder);
    QByteArray list = QFile::encodeName(folder.path(QStringLiteral("highscores.txt")));

    bool prepare(mode_t lockMode)
    {
        return ::chmod(QFile::encodeName(folder.path()).constData(), 0777) == 0
               && writeBytes(list, "Oud 1\r\n", 0666)
               && writeBytes(QFile::encodeName(folder.path(QStringLiteral(".highscores.txt.lock"))), {}, lockMode);
    }

    void startOtherAccountsSave(QProcess &process) const
    {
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
        for (char c = 'A'; c < 'A' + 12; ++c) {
            twelve += QByteArray(1, c) + " 1\r\n";
            if (c < 'A' + 10)
                ten.append(QByteArray(1, c) + " 1");
        }
        QTest::newRow("twelve lines") << twelve << ten;
        const QByteArray thousand(1000, 'w');
        QTest::newRow("a line of 1,000 characters") << thousand + "\r\nB 2\r\n" << QList<QByteArray>{thousand, "B 2"};
    }

    void theFirstTenLinesAreTheEntries()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, first);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), content);
        QCOMPARE(scores::readHighscoreFile(), entries(first));
    }

    void aMissingFileIsNotFound()
    {
        PlayFolder folder;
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

        QCOMPARE(files(folder), (QStringList{"HighScores.TXT", "o.jpg", "x.jpg"}));
        QCOMPARE(folder.read(QStringLiteral("HighScores.TXT")).left(16), QByteArray("Nieuw 5\r\nOud 4\r\n"));
    }

    void withSeveralCandidatesTheFirstInByteOrderIsTheFile()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "klein 1\r\n");
        folder.write(QStringLiteral("Highscores.txt"), "groot 2\r\n");
        QCOMPARE(scores::readHighscoreFile()[0], QByteArray("groot 2"));
        QCOMPARE(scores::highscoreFileToWrite(), folder.path(QStringLiteral("Highscores.txt")));
    }

    void aSaveWithNoFileCreatesItAsHighscoresTxt()
    {
        PlayFolder folder;
        scores::writeHighscoreFile(entries({"N 2"}));
        QCOMPARE(files(folder), (QStringList{"Highscores.txt", "o.jpg", "x.jpg"}));
        QCOMPARE(folder.read(QStringLiteral("Highscores.txt")), QByteArray("N 2\r\n") + QByteArray("\r\n").repeated(9));
    }

    void aSaveShiftsTheEntriesDownAndDropsTheOldest()
    {
        const Entries before = entries({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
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
        QTest::newRow("three blanks") << QByteArray("   ") << 1 << QByteArray("    1");
        QTest::newRow("blanks kept") << QByteArray(" An ") << 0 << QByteArray(" An  0");
        QTest::newRow("255 characters") << QByteArray(255, 'z') << 3 << QByteArray(255, 'z') + " 3";
        QTest::newRow("a pasted line break") << QByteArray("An\r\nna") << 4 << QByteArray("An na 4");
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
        HighscoreLines = scores::readHighscoreFile();
        // Another window saves meanwhile.
        folder.write(QStringLiteral("highscores.txt"), "Ander 7\r\nA 1\r\nB 2\r\n");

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
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(scores::maxHighscoreFileBytes + 1));
        }

        scores::saveEntry("Anna 3");

        QCOMPARE(scores::readHighscoreFile(), entries({"Anna 3", "A 1"}));
    }

    void anEndlessFileIsRefusedNamingIt()
    {
        PlayFolder folder;
        QFile big(folder.path(QStringLiteral("highscores.txt")));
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
        constexpr int perProgram = scores::entryCount / 2;
        for (int round = 0; round < rounds; ++round) {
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

    void aFolderWhoseNameIsNotUtf8KeepsItsBytesForTheListItsLockAndItsCopy_data()
    {
        QTest::addColumn<QByteArray>("folders");
        QTest::newRow("a Latin-1 folder") << QByteArray("caf\xe9");
        QTest::newRow("two levels, the deeper one odd") << QByteArray("spel/\xff\xfe lijst");
        QTest::newRow("a cut UTF-8 sequence above a valid name") << QByteArray("\xc3(/Caf\xc3\xa9");
    }

    void aFolderWhoseNameIsNotUtf8KeepsItsBytesForTheListItsLockAndItsCopy()
    {
        QFETCH(QByteArray, folders);
        PlayFolder folder;
        const QByteArray path = folder.makeFolders(folders);
        QVERIFY(!path.isEmpty() && ::chdir(path.constData()) == 0);
        QVERIFY(writeBytes(path + "/highscores.txt", "Oud 4\r\n"));
        // A leftover of a save that was killed, in the same odd folder.
        QVERIFY(writeBytes(path + "/.highscores.txt.Ab12Cd", "half"));

        QCOMPARE(scores::readHighscoreFile()[0], QByteArray("Oud 4"));
        HighscoreLines = scores::readHighscoreFile();
        scores::saveEntry("Anna 3");

        QCOMPARE(bytesOf(path + "/highscores.txt"), QByteArray("Anna 3\r\nOud 4\r\n") + QByteArray("\r\n").repeated(8));
        QVERIFY(exists(path + "/.highscores.txt.lock"));
        QVERIFY(!exists(path + "/.highscores.txt.Ab12Cd"));
        QCOMPARE(platform::encodeFileName(scores::highscoreFileToWrite()), path + "/highscores.txt");
    }

    void aSaveRemovesWhatKilledSavesLeftAndNothingElse()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "A 1\r\n");
        const QStringList leftovers{".highscores.txt.Ab12Cd", ".highscores.txt.000000"};
        const QStringList kept{".highscores.txt.notes", ".highscores.txt.Ab12Cde", ".andere.txt.Ab12Cd",
                               "highscores.txt.Ab12Cd", ".highscores.txt.lock"};
        for (const QString &name : leftovers + kept)
            folder.write(name, "iets");
        QDir(folder.path()).mkdir(QStringLiteral(".highscores.txt.Map123"));
        QVERIFY(QFile::link(folder.path(QStringLiteral("A")), folder.path(QStringLiteral(".highscores.txt.Lnk123"))));

        scores::saveEntry("Anna 3");

        for (const QString &name : leftovers)
            QVERIFY2(!QFileInfo::exists(folder.path(name)), qPrintable(name));
        for (const QString &name : kept + QStringList{".highscores.txt.Map123"})
            QVERIFY2(QFileInfo::exists(folder.path(name)), qPrintable(name));
        QVERIFY(QFileInfo(folder.path(QStringLiteral(".highscores.txt.Lnk123"))).isSymLink());
    }

    void aLockFileMadeHereMayBeTakenByEveryAccountThatMayWriteTheList_data()
    {
        QTest::addColumn<int>("listMode");
        QTest::addColumn<int>("lockMode");
        QTest::newRow("a list only its owner writes") << 0644 << 0600;
        QTest::newRow("a list the group writes") << 0664 << 0640;
        QTest::newRow("a list every account writes") << 0666 << 0644;
    }

    void aLockFileMadeHereMayBeTakenByEveryAccountThatMayWriteTheList()
    {
        QFETCH(int, listMode);
        QFETCH(int, lockMode);
        PlayFolder folder;
        const QByteArray list = QFile::encodeName(folder.path(QStringLiteral("highscores.txt")));
        QVERIFY(writeBytes(list, "A 1\r\n", mode_t(listMode)));
        scores::saveEntry("Anna 3");
        struct stat lock {};
        QVERIFY(::stat(QFile::encodeName(folder.path(QStringLiteral(".highscores.txt.lock"))).constData(), &lock) == 0);
        QCOMPARE(int(lock.st_mode & 07777), lockMode);
    }

    void twoAccountsSharingOneListExcludeEachOther()
    {
        if (::geteuid() != 0)
            QSKIP("a second account needs root to switch to");
        SharedList shared;
        QVERIFY(shared.prepare(0644)); // read-only for the other account
        const QString list = shared.folder.path(QStringLiteral("highscores.txt"));

        QProcess other;
        {
            // This account's save, slowed between reading the list and
            // putting its new copy in place (a slow disk).
            const platform::FileLock lock(list);
            const QList<QByteArray> before = platform::text_file::readLines(list, 10, 1 << 20);
            shared.startOtherAccountsSave(other);
            QVERIFY(other.waitForStarted());
            QVERIFY2(!other.waitForFinished(1000), other.readAllStandardError().constData()); // it waits for the lock
            platform::text_file::replaceLines(list, QList<QByteArray>{"Anna 3"} + before);
        }
        QVERIFY(other.waitForFinished(15000));
        QVERIFY2(other.exitCode() == 0, other.readAllStandardError().constData());
        QCOMPARE(bytesOf(shared.list).left(23), QByteArray("Bram 0\r\nAnna 3\r\nOud 1\r\n"));
    }

    void aSaveThatCannotLockWritesNothing()
    {
        if (::geteuid() != 0)
            QSKIP("a second account needs root to switch to");
        SharedList shared;
        QVERIFY(shared.prepare(0600)); // the other account may not even read it

        QProcess other;
        shared.startOtherAccountsSave(other);
        QVERIFY(other.waitForFinished(15000));
        QCOMPARE(other.exitCode(), 1);
        const QByteArray error = other.readAllStandardError();
        QVERIFY2(error.contains(".highscores.txt.lock") && error.contains("Permission denied"), error.constData());
        QCOMPARE(bytesOf(shared.list), QByteArray("Oud 1\r\n"));
    }
};

BKE_TEST_MAIN(TestHighscoreFile)
#include "test_highscore_file.moc"
