// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the entries of a folder by a wildcard, letter case ignored.
#include "platform/files/folder_search.h"
#include "support/play_folder.h"
#include "support/test_main.h"

#include <QDir>

class TestFolderSearch : public QObject {
    Q_OBJECT

private slots:
    // Each row creates the listed files and folders in a fresh "muziek" folder and gives what
    // findEntries should return for "*.mp3". The whole name must match and letter case does not
    // count.
    void everyMatchingEntryIsFoundSortedWithCaseIgnored_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("found");

        // "b.mp3.txt" and "c.mp3x" contain ".mp3" but do not end with it, so nothing matches.
        QTest::newRow("none") << QStringList{"a.txt", "b.mp3.txt", "c.mp3x"} << QStringList{} << QStringList{};
        QTest::newRow("letter case ignored, sorted so too")
            << QStringList{"b.MP3", "A.mp3", "c.Mp3", "a.txt"} << QStringList{}
            << QStringList{"A.mp3", "b.MP3", "c.Mp3"};
        // Hidden names and folders are returned like files when their name matches. "andere map"
        // has no extension and is left out.
        QTest::newRow("hidden entries and folders count")
            << QStringList{".verborgen.mp3", "lied.mp3"} << QStringList{"map.mp3", "andere map"}
            << QStringList{".verborgen.mp3", "lied.mp3", "map.mp3"};
        // The expected order puts "#" and digits before letters, and the name starting with an
        // accented letter after "x".
        QTest::newRow("odd names")
            << QStringList{"met spatie.mp3", "#1 hit.mp3", "100% pret.mp3", "één.mp3", "x.mp3"}
            << QStringList{}
            << QStringList{"#1 hit.mp3", "100% pret.mp3", "met spatie.mp3", "x.mp3", "één.mp3"};
        // The star may match nothing, so a name that is only ".mp3" is found.
        QTest::newRow("just the extension") << QStringList{".mp3"} << QStringList{} << QStringList{".mp3"};
    }

    void everyMatchingEntryIsFoundSortedWithCaseIgnored()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, found);
        PlayFolder folder;
        const QString music = folder.path(QStringLiteral("muziek"));
        QDir().mkdir(music);
        for (const QString &name : files) {
            // Opening for writing creates an empty file, which closes when the QFile leaves scope
            // at the end of each pass.
            QFile file(music + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString &name : folders)
            QVERIFY(QDir(music).mkdir(name));

        QCOMPARE(platform::findEntries(music, QStringLiteral("*.mp3")), found);
    }

    // A folder that does not exist gives an empty list rather than an error.
    void aMissingFolderFindsNothing()
    {
        QCOMPARE(platform::findEntries(QStringLiteral("/bestaat/niet/"), QStringLiteral("*.mp3")),
                 QStringList{});
    }
};

BKE_TEST_MAIN(TestFolderSearch)
#include "test_folder_search.moc"
