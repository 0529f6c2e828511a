// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score file: reading its ten lines, the entry a save makes, and
// replacing it safely, also with other programs saving to it.
#include "platform/errors/exceptions.h"
#include "scores/highscore_file.h"
#include "support/checks.h"
#include "support/play_folder.h"
#include "support/test_main.h"

#include <QDir>
#include <QProcess>
#include <QSet>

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
};

BKE_TEST_MAIN(TestHighscoreFile)
#include "test_highscore_file.moc"
