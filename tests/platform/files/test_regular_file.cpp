// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening files players control without waiting, and file names that keep
// their bytes.
#include "platform/files/regular_file.h"
#include "support/play_folder.h"
#include "support/special_files.h"
#include "support/test_main.h"

#include <QDir>

#include <QElapsedTimer>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestRegularFile : public QObject {
    Q_OBJECT

private slots:
    // Each row holds raw file name bytes, and valid says whether they are valid UTF-8. Decoding
    // and then encoding must give back every byte either way. Valid names must decode as
    // QString::fromUtf8 does. Invalid names must decode to something else, since fromUtf8 would
    // replace the bad bytes and encoding that result could not restore them.
    void everyNameRoundTripsByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid"); // valid UTF-8: decoded as Qt decodes it
        QTest::newRow("plain") << QByteArray("lied.mp3") << true;
        QTest::newRow("accents") << QByteArray("\xc3\xa9\xc3\xa9n lied.mp3") << true;
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xb5.mp3") << true;
        QTest::newRow("latin-1 bytes") << QByteArray("\xff\xfe lied.mp3") << false;
        QTest::newRow("cut sequence at the end") << QByteArray("lied\xc3") << false;
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("stand-in bytes after a four-byte sequence") << QByteArray("\xf0\x9f\x8e\xb5\xb5") << false;
    }

    void everyNameRoundTripsByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        const QString name = platform::decodeFileName(bytes);
        QCOMPARE(platform::encodeFileName(name), bytes);
        if (valid)
            QCOMPARE(name, QString::fromUtf8(bytes));
        else
            QVERIFY(name != QString::fromUtf8(bytes));
    }

    // Each row gives a kind of entry and whether openForReading returns a descriptor for it. A
    // folder opens with notRegular false, which leaves refusing it to the caller. Pipes, sockets
    // and a link to a device are refused with notRegular set, also when they are reached through a
    // link.
    void onlyRegularFilesOpenAndNothingWaits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a file") << "file" << true;
        QTest::newRow("a link to a file") << "link" << true;
        QTest::newRow("a folder opens for its caller to refuse") << "folder" << true;
        QTest::newRow("a pipe") << "pipe" << false;
        QTest::newRow("a link to a pipe") << "link to pipe" << false;
        QTest::newRow("a socket") << "socket" << false;
        QTest::newRow("a link to a device") << "device" << false;
    }

    void onlyRegularFilesOpenAndNothingWaits()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        PlayFolder folder;
        const QString path = folder.path(QStringLiteral("ding"));
        if (kind == QLatin1String("file"))
            folder.write(QStringLiteral("ding"), "inhoud");
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(folder.path(QStringLiteral("x.jpg")), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ding")));
        else
            makeSpecialFile(folder, kind, path);

        // A pipe without a writer would block a plain open, so this call would hang the test if
        // openForReading waited.
        const platform::OpenedFile opened = platform::openForReading(QFile::encodeName(path));
        QCOMPARE(opened.fd >= 0, opens);
        QCOMPARE(opened.notRegular, !opens);
        // isRegularFile is stricter than openForReading: it is true only for a file or a link to
        // one, so a folder gives false here even though it opens.
        QCOMPARE(platform::isRegularFile(QFile::encodeName(path)), kind == QLatin1String("file") || kind == QLatin1String("link"));
        if (opened.fd >= 0) {
            // Blocking again: a read waits for data as usual.
            char byte = 0;
            // read on a folder descriptor fails, so only the file and the link read a byte. The
            // assertion then shows the descriptor is back in blocking mode and a read returns data
            // as usual.
            if (kind != QLatin1String("folder"))
                QCOMPARE(::read(opened.fd, &byte, 1), ssize_t(1));
            ::close(opened.fd);
        }
    }

    // A second thread keeps replacing the name with a pipe and then with a regular file. Whatever
    // openForReading returns must never be a pipe, even when the name changes between its look and
    // its open.
    void aPipeSwappedInBetweenTheLookAndTheOpenIsRefused()
    {
        PlayFolder folder;
        const QByteArray name = QFile::encodeName(folder.path(QStringLiteral("x.jpg")));
        const QByteArray pipe = name + ".pipe";
        const QByteArray file = name + ".file";
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            // Each entry is created under a side name and renamed over x.jpg, so the name always
            // exists, as either a pipe or a file.
            while (!stop) {
                ::mkfifo(pipe.constData(), 0600);
                ::rename(pipe.constData(), name.constData());
                ::close(::open(file.constData(), O_WRONLY | O_CREAT, 0600));
                ::rename(file.constData(), name.constData());
            }
        });
        int pipesOpened = 0, refused = 0, opened = 0;
        QElapsedTimer running;
        running.start();
        // Opening is tried for two seconds. The race counts as exercised only if some attempts
        // opened a file and others were refused as not regular.
        while (running.elapsed() < 2000) {
            const platform::OpenedFile result = platform::openForReading(name);
            if (result.notRegular)
                ++refused;
            if (result.fd < 0)
                continue;
            ++opened;
            struct stat info {};
            // fstat looks at the descriptor that was actually opened, not the name, which may have
            // been swapped again already.
            if (::fstat(result.fd, &info) == 0 && S_ISFIFO(info.st_mode))
                ++pipesOpened;
            ::close(result.fd);
        }
        stop = true;
        swapper.join();
        QVERIFY2(opened > 0 && refused > 0, "the swaps did not race the opener");
        QCOMPARE(pipesOpened, 0);
    }

    // A missing file gives fd -1 with ENOENT in error and notRegular false, so a caller can tell
    // "not there" from "not a regular file".
    void aMissingFileGivesItsError()
    {
        PlayFolder folder;
        const platform::OpenedFile opened = platform::openForReading(QFile::encodeName(folder.path(QStringLiteral("weg"))));
        QCOMPARE(opened.fd, -1);
        QCOMPARE(opened.error, ENOENT);
        QVERIFY(!opened.notRegular);
    }
};

BKE_TEST_MAIN(TestRegularFile)
#include "test_regular_file.moc"
