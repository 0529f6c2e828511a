// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The music folder the program is built with, and its listing.
#include "music/music_folder.h"
#include "support/play_folder.h"
#include "support/test_main.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

class TestMusicFolder : public QObject {
    Q_OBJECT

private:
    // True when the compile-time BKE_MUSIC_FOLDER is relative. Only then is it resolved against a
    // working folder.
    static bool builtRelative() { return !QDir::isAbsolutePath(QStringLiteral(BKE_MUSIC_FOLDER)); }

private slots:
    // The expected results show that a trailing slash on the working folder is not doubled:
    // "/speel/" gives "/speel/" + built, and "/" gives "/" + built.
    void aRelativeFolderIsResolvedAgainstTheFolderTheGameStartsIn_data()
    {
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QString>("musicFolder");
        const QString built = QStringLiteral(BKE_MUSIC_FOLDER);
        QTest::newRow("a game folder") << "/home/anna/.local/share/spel" << "/home/anna/.local/share/spel/" + built;
        QTest::newRow("with a trailing slash") << "/speel/" << "/speel/" + built;
        QTest::newRow("the root") << "/" << "/" + built;
        QTest::newRow("a name with blanks") << "/mijn spel" << "/mijn spel/" + built;
    }

    void aRelativeFolderIsResolvedAgainstTheFolderTheGameStartsIn()
    {
        if (!builtRelative())
            QSKIP("built with an absolute MUSIC_FOLDER");
        QFETCH(QString, workingFolder);
        QFETCH(QString, musicFolder);
        QCOMPARE(musicFolderFor(workingFolder), musicFolder);
    }

    void theFolderIsFixedAtStartAndIsAbsolute()
    {
        // MusicFolder is absolute and ends in '/', so a file name can be appended to it directly.
        QVERIFY(QDir::isAbsolutePath(MusicFolder));
        QVERIFY(MusicFolder.endsWith(QLatin1Char('/')));
        if (builtRelative())
            QCOMPARE(MusicFolder, QDir::currentPath() + QLatin1Char('/') + QStringLiteral(BKE_MUSIC_FOLDER));
        else
            QCOMPARE(MusicFolder, QStringLiteral(BKE_MUSIC_FOLDER));
        // A later change of folder does not move it.
        const QString atStart = MusicFolder;
        // MusicFolder must still hold the value it had before elsewhere was made.
        PlayFolder elsewhere;
        QCOMPARE(MusicFolder, atStart);
    }

    void theListingHoldsTheMp3EntriesSortedWithCaseIgnored()
    {
        PlayFolder folder;
        QDir().mkdir(folder.path(QStringLiteral("muziek")));
        // Only names ending in ".mp3", in any case, are listed, and names starting with a dot are
        // included. "c.mp3.txt" and "notes.txt" are left out.
        for (const char *name : {"b.MP3", "A.mp3", "c.mp3.txt", "notes.txt", ".verborgen.mp3"})
            folder.write(QStringLiteral("muziek/") + QLatin1String(name), "x");
        // Sorting ignores case, so "A.mp3" comes before "b.MP3", and the dotted name sorts first.
        QCOMPARE(ListMp3Files(folder.path(QStringLiteral("muziek/"))),
                 (QStringList{".verborgen.mp3", "A.mp3", "b.MP3"}));
        // A folder that does not exist gives an empty list.
        QCOMPARE(ListMp3Files(folder.path(QStringLiteral("geen map/"))), QStringList{});
    }

    void aStartFolderWhoseNameIsNotUtf8KeepsItsBytes()
    {
        PlayFolder folder;
        // The folder name holds a byte that the test name calls not UTF-8, so the paths are built
        // as raw bytes.
        const QByteArray start = QFile::encodeName(folder.path()) + "/caf\xe9";
        QCOMPARE(folder.makeFolders("caf\xe9/muziek"), start + "/muziek");
        // The file is created with open and close on raw bytes, so its name never passes through a
        // QString.
        QVERIFY(::close(::open(start + "/muziek/liedje\xff.mp3", O_WRONLY | O_CREAT, 0644)) == 0);
        // Changing into the folder makes currentFolder report it.
        QVERIFY(::chdir(start.constData()) == 0);

        const QString music = platform::currentFolder() + QStringLiteral("/muziek/");
        // Encoding currentFolder back must give exactly the original bytes.
        QCOMPARE(platform::encodeFileName(platform::currentFolder()), start);
        const QStringList listed = ListMp3Files(music);
        QCOMPARE(listed.size(), 1);
        QVERIFY(platform::isRegularFile(platform::encodeFileName(music + listed.first())));
        // The listed name, joined to the folder and encoded, must give back the file's original
        // bytes.
        QCOMPARE(platform::encodeFileName(music + listed.first()), start + "/muziek/liedje\xff.mp3");
    }
};

BKE_TEST_MAIN(TestMusicFolder)
#include "test_music_folder.moc"
