// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the top-left corner of JPEG pictures, the cache of what was
// loaded, the two errors, and the limits on what a picture may cost.
#include "platform/errors/exceptions.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"
#include "platform/pictures/jpeg_picture.h"
#include "support/play_folder.h"
#include "support/scratch_mount.h"
#include "support/special_files.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>

#include <optional>

#include <jerror.h>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// Encodes the image as JPEG into an in-memory QBuffer, at quality 90 unless another is given, so
// tests get real file bytes without writing to disk.
QByteArray jpegBytes(const QImage &image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return bytes;
}

// Builds an RGB picture whose colour changes with every pixel, so a shifted or scaled corner shows
// up as a colour difference. At (10,10) the colour is (70,50,60); each channel wraps modulo 256,
// so x=40 gives red 280%256=24.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    return image;
}

} // namespace

class TestJpegPicture : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the encoded picture size, the area asked for, and the size expected back,
    // which is the smaller of the two in each direction. For example, 300x50 against 81x81 gives
    // 81x50.
    void onlyTheVisibleCornerIsDecodedAndItMatchesAFullDecode_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("visible");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("large picture, a cell") << QSize(1600, 1200) << QSize(81, 81) << QSize(81, 81);
        QTest::newRow("small picture") << QSize(40, 30) << QSize(81, 81) << QSize(40, 30);
        QTest::newRow("wide and low") << QSize(300, 50) << QSize(81, 81) << QSize(81, 50);
        // Here the picture is larger than the asked area by only one column and two rows, so the
        // corner ends just short of the picture's edges.
        QTest::newRow("turn picture control") << QSize(82, 75) << QSize(81, 73) << QSize(81, 73);
    }

    // Decodes the same bytes twice, once limited to the visible area and once to the whole
    // picture. The corner must equal the top-left of the full decode pixel for pixel, so decoding
    // less may change no pixel value.
    void onlyTheVisibleCornerIsDecodedAndItMatchesAFullDecode()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, visible);
        QFETCH(QSize, expected);
        const QByteArray bytes = jpegBytes(pattern(pictureSize.width(), pictureSize.height()));

        const QImage corner = platform::jpeg::decodeTopLeft(bytes, visible);
        const QImage full = platform::jpeg::decodeTopLeft(bytes, pictureSize);

        QCOMPARE(corner.size(), expected);
        QCOMPARE(full.size(), pictureSize);
        QCOMPARE(corner, full.copy(QRect(QPoint(0, 0), expected)));
        // Close to the picture that was encoded.
        const QColor want = pattern(pictureSize.width(), pictureSize.height()).pixelColor(10, 10);
        // JPEG is lossy, so only closeness is checked: the red channel at (10,10) must be within
        // 24 of what was encoded at quality 90.
        QVERIFY(qAbs(corner.pixelColor(10, 10).red() - want.red()) < 24);
    }

    // A single-channel picture smaller than the asked area must come back at its own 50x50 size.
    // Its grey level of 200 must show in the green channel within 4.
    void aGreyscalePictureLoads()
    {
        QImage grey(50, 50, QImage::Format_Grayscale8);
        grey.fill(200);
        const QImage loaded = platform::jpeg::decodeTopLeft(jpegBytes(grey), QSize(81, 81));
        QCOMPARE(loaded.size(), QSize(50, 50));
        QVERIFY(qAbs(loaded.pixelColor(25, 25).green() - 200) < 4);
    }

    void aPictureCutAfterItsHeaderStillLoads()
    {
        const QByteArray bytes = jpegBytes(pattern(200, 200));
        // Only the first half of the bytes of a 200x200 picture is kept. The test requires a full
        // 81x81 corner rather than an error.
        const QImage loaded = platform::jpeg::decodeTopLeft(bytes.left(bytes.size() / 2), QSize(81, 81));
        QCOMPARE(loaded.size(), QSize(81, 81));
    }

    // The seed comes from the fuzz corpus in the source tree. Decoding it must throw EJPEGError
    // instead of trying to allocate what the header claims.
    void aPictureTooLargeToDecodeIsRefusedNotAllowedToExhaustMemory()
    {
        // A progressive picture claiming 60000 x 60000 pixels would need
        // gigabytes for its coefficients.
        QFile huge(QStringLiteral(BKE_SOURCE_DIR "/fuzz/corpus/jpeg_picture/huge-progressive.jpg"));
        QVERIFY(huge.open(QIODevice::ReadOnly));
        QVERIFY_THROWS_EXCEPTION(platform::EJPEGError, platform::jpeg::decodeTopLeft(huge.readAll(), QSize(81, 81)));
    }

    // Each row pairs bad input with the decoder's error number that the exception must carry. The
    // message must be exactly "JPEG error #" followed by that number.
    void aFileThatIsNoJpegGivesTheDecodersErrorNumber_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QFile png(assetPath(QStringLiteral("pictures/icon.png")));
        png.open(QIODevice::ReadOnly);
        const QByteArray good = jpegBytes(pattern(100, 100));

        QTest::newRow("zero bytes") << QByteArray() << 42;
        QTest::newRow("text") << QByteArray("Dit is geen plaatje.\n") << 53;
        QTest::newRow("a PNG") << png.readAll() << 53;
        // The first 20 bytes of a valid JPEG, so the input ends early rather than being of the
        // wrong kind.
        QTest::newRow("cut after 20 bytes") << good.left(20) << 51;
    }

    // Unlike the in-memory decodes above, this goes through loadTopLeft on a written file. The
    // decoder's number must therefore survive the file-loading path too.
    void aFileThatIsNoJpegGivesTheDecodersErrorNumber()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        PlayFolder folder;
        folder.write(QStringLiteral("plaatje.jpg"), bytes);
        try {
            platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81));
            // Reached only when loadTopLeft returns normally, which counts as a failure for every
            // row.
            QFAIL("no error");
        } catch (const platform::EJPEGError &error) {
            QCOMPARE(error.code(), code);
            QCOMPARE(error.message(), QStringLiteral("JPEG error #%1").arg(code));
        }
    }

    // Each row names what is put at the picture's path and the cause the message must end with.
    // Every non-regular kind, including links to a pipe or device, shares "Not a regular file".
    void aFileThatCannotBeOpenedNamesItsFullPathAndTheCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << "missing" << "No such file or directory";
        QTest::newRow("a folder") << "folder" << "Is a directory";
        QTest::newRow("a pipe without a writer") << "pipe" << "Not a regular file";
        QTest::newRow("a link to a pipe") << "link to pipe" << "Not a regular file";
        QTest::newRow("a socket") << "socket" << "Not a regular file";
        QTest::newRow("a link to a character device") << "device" << "Not a regular file";
    }

    // loadTopLeft gets only the bare name, yet the message must name the full path inside the play
    // folder, followed by the cause.
    void aFileThatCannotBeOpenedNamesItsFullPathAndTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        PlayFolder folder;
        // For "missing" nothing is created. A folder is made with mkdir, and every other kind
        // comes from makeSpecialFile.
        if (kind == QLatin1String("folder"))
            QDir(folder.path()).mkdir(QStringLiteral("plaatje.jpg"));
        else if (kind != QLatin1String("missing"))
            makeSpecialFile(folder, kind, folder.path(QStringLiteral("plaatje.jpg")));
        try {
            platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81));
            QFAIL("no error");
        } catch (const platform::EFOpenError &error) {
            QCOMPARE(error.message(), QStringLiteral("Cannot open file \"%1\". %2")
                                          .arg(folder.path(QStringLiteral("plaatje.jpg")), cause));
        }
    }

    // Rows: no change, only a new modification time, new content written into the same file, and
    // another file renamed over the name.
    void anUnchangedFileIsDecodedOnceAndAnyChangeIsDecodedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "";
        QTest::newRow("a new modification time") << "touch";
        QTest::newRow("rewritten in place") << "rewrite";
        QTest::newRow("another file renamed over it") << "rename";
    }

    // decodedFiles is read after the first load. The second load must add exactly one decode for
    // any change and none when the file is unchanged.
    void anUnchangedFileIsDecodedOnceAndAnyChangeIsDecodedAgain()
    {
        QFETCH(QString, change);
        PlayFolder folder;
        QImage first = pattern(100, 100);
        folder.write(QStringLiteral("plaatje.jpg"), jpegBytes(first));
        const QImage before = platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81));
        const quint64 decoded = platform::jpeg::decodedFiles();

        QImage second = first;
        second.fill(Qt::blue);
        const QString path = folder.path(QStringLiteral("plaatje.jpg"));
        if (change == QLatin1String("touch")) {
            // utimbuf sets access time 0 and modification time 12345 seconds after the epoch. That
            // is far from the write time, so only the times differ while the bytes stay the same.
            const utimbuf later{0, 12345};
            QVERIFY(::utime(QFile::encodeName(path).constData(), &later) == 0);
        } else if (change == QLatin1String("rewrite")) {
            folder.write(QStringLiteral("plaatje.jpg"), jpegBytes(second));
        } else if (change == QLatin1String("rename")) {
            folder.write(QStringLiteral("nieuw.jpg"), jpegBytes(second));
            // rename puts another file, with its own inode, under the old name in one step.
            QVERIFY(::rename(QFile::encodeName(folder.path(QStringLiteral("nieuw.jpg"))).constData(),
                             QFile::encodeName(path).constData()) == 0);
        }
        const QImage after = platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81));

        QCOMPARE(platform::jpeg::decodedFiles(), decoded + (change.isEmpty() ? 0 : 1));
        const bool newPicture = change == QLatin1String("rewrite") || change == QLatin1String("rename");
        // After a touch the bytes are unchanged, so the decoded-again picture still equals the
        // first. After a rewrite or rename it must differ.
        QCOMPARE(after == before, !newPicture);
        // A new picture must show the blue fill: blue above 240 and red below 16 at (40,40).
        if (newPicture)
            QVERIFY(after.pixelColor(40, 40).blue() > 240 && after.pixelColor(40, 40).red() < 16);
    }

    // What a picture cache keyed on coarser identities would miss: each
    // rewrite keeps the inode, and the times it leaves are checked to be as
    // close to the old ones as the case needs (tried again where they moved).
    void aRewriteTheClockBarelySeesIsDecodedAgain_data()
    {
        // One row keeps the byte length and the second unchanged. The other changes the length but
        // needs identical full time stamps, which only a file system with coarse times gives.
        QTest::addColumn<bool>("sameLength");
        QTest::newRow("the same length within one second") << true;
        QTest::newRow("another length within one time-stamp tick") << false;
    }

    void aRewriteTheClockBarelySeesIsDecodedAgain()
    {
        QFETCH(bool, sameLength);
        // Ext4, XFS and tmpfs give a change right after a stat a finer time of
        // its own; a file system without such times shows the case.
        std::optional<ScratchMount> coarseClock;
        // Only the other-length row needs a ramfs mount. It is skipped with the mount's own reason
        // when the mount cannot be made.
        if (!sameLength) {
            coarseClock.emplace("ramfs", "");
            if (!coarseClock->ok())
                QSKIP(coarseClock->why().constData());
        }
        PlayFolder folder;
        const QString path = sameLength ? folder.path(QStringLiteral("plaatje.jpg"))
                                        : coarseClock->path(QStringLiteral("plaatje.jpg"));
        QImage red = pattern(100, 100);
        red.fill(Qt::red);
        QImage blue = red;
        blue.fill(Qt::blue);
        QByteArray first = jpegBytes(red);
        QByteArray second = jpegBytes(blue);
        // A comment segment after the start marker sets a file's length.
        const auto lengthened = [](const QByteArray &jpeg, int length) {
            const int padding = length - int(jpeg.size());
            QByteArray comment("\xff\xfe");
            comment += char((padding - 2) >> 8);
            comment += char((padding - 2) & 0xff);
            comment += QByteArray(padding - 4, 'c');
            return jpeg.left(2) + comment + jpeg.mid(2);
        };
        // Sixteen bytes above the larger encoding, so both pictures get padding above the 4 bytes
        // a segment needs. The second may get 100 more.
        const int length = int(std::max(first.size(), second.size())) + 16;
        first = lengthened(first, length);
        second = lengthened(second, sameLength ? length : length + 100);

        // Zero-initialised, so a failed stat returns all-zero times.
        const auto stampOf = [&] {
            struct stat info {};
            ::stat(QFile::encodeName(path).constData(), &info);
            return info;
        };
        // Truncates and writes through the existing file, which keeps the inode, unlike the rename
        // case above.
        const auto rewrite = [&](const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        bool caseMade = false;
        // Up to 50 attempts, each writing red, loading it, then writing blue. An attempt counts
        // only when the timing the row needs was actually met.
        for (int attempt = 0; attempt < 50 && !caseMade; ++attempt) {
            QVERIFY(rewrite(first));
            const struct stat before = stampOf();
            const QImage shown = platform::jpeg::loadTopLeft(path, QSize(81, 81));
            QVERIFY(shown.pixelColor(40, 40).red() > 240);
            QVERIFY(rewrite(second));
            const struct stat after = stampOf();
            // The inode must stay the same, confirming the rewrite happened in place.
            QCOMPARE(after.st_ino, before.st_ino);
            // Same length needs equal seconds of modification and change time. Other length needs
            // seconds and nanoseconds of both to match exactly.
            caseMade = sameLength ? after.st_mtim.tv_sec == before.st_mtim.tv_sec && after.st_ctim.tv_sec == before.st_ctim.tv_sec
                                  : after.st_mtim.tv_nsec == before.st_mtim.tv_nsec && after.st_mtim.tv_sec == before.st_mtim.tv_sec
                                        && after.st_ctim.tv_nsec == before.st_ctim.tv_nsec
                                        && after.st_ctim.tv_sec == before.st_ctim.tv_sec;
            if (!caseMade)
                continue;
            // Checked only once the case was made: the second load must show blue, not the red
            // picture loaded before.
            const QImage now = platform::jpeg::loadTopLeft(path, QSize(81, 81));
            QVERIFY2(now.pixelColor(40, 40).blue() > 240 && now.pixelColor(40, 40).red() < 16,
                     "the old picture was shown for the rewritten file");
        }
        // Skips rather than passes when no attempt met the timing.
        if (!caseMade)
            QSKIP("every rewrite moved the file's times here");
    }

    void aPictureInAFolderWhoseNameIsNotUtf8LoadsAndIsNamedByItsBytes()
    {
        PlayFolder folder;
        // The folder names are raw bytes that are not valid UTF-8. An empty result means the
        // folders could not be made.
        const QByteArray odd = folder.makeFolders("caf\xe9/\xff");
        QVERIFY(!odd.isEmpty());
        QVERIFY(::link(QFile::encodeName(folder.path(QStringLiteral("x.jpg"))).constData(), odd + "/x.jpg") == 0);
        // Works from inside the odd folder so both loads use relative names.
        QVERIFY(::chdir(odd.constData()) == 0);
        QCOMPARE(platform::jpeg::loadTopLeft(QStringLiteral("x.jpg"), QSize(81, 81)).size(), QSize(81, 81));
        try {
            platform::jpeg::loadTopLeft(QStringLiteral("o.jpg"), QSize(81, 81));
            QFAIL("a missing picture loaded");
        } catch (const platform::EFOpenError &error) {
            // The missing file's message must name the path through decodeFileName of its raw
            // bytes, not through a UTF-8 decode.
            QCOMPARE(error.message(), QStringLiteral("Cannot open file \"%1\". No such file or directory")
                                          .arg(platform::decodeFileName(odd + "/o.jpg")));
        }
    }

    // The pictures are looked up in the folder the game started in: one
    // whose name is longer than the system takes works; once removed, the
    // message names it.
    void aPictureInAnOverlongWorkingFolderLoadsAndARemovedOneIsNamed()
    {
        PlayFolder folder;
        const QByteArray x = QFile::encodeName(folder.path(QStringLiteral("x.jpg")));
        const QByteArray level(200, 'd');
        QByteArray deep = QFile::encodeName(folder.path());
        // Twenty-five nested 200-byte names, each made and entered by a relative mkdir and chdir,
        // so no single call ever takes the full path of over 5000 bytes.
        for (int i = 0; i < 25; ++i) {
            QVERIFY(::mkdir(level.constData(), 0755) == 0 && ::chdir(level.constData()) == 0);
            deep += '/' + level;
        }
        QVERIFY(::link(x.constData(), "x.jpg") == 0);
        // Confirms that currentFolder gives the whole name even though it is longer than PATH_MAX.
        QVERIFY(platform::currentFolder().size() > PATH_MAX);
        QCOMPARE(platform::jpeg::loadTopLeft(QStringLiteral("x.jpg"), QSize(81, 81)).size(), QSize(81, 81));

        // A folder removed while the game works in it.
        QVERIFY(::mkdir("weg", 0755) == 0 && ::link("x.jpg", "weg/x.jpg") == 0 && ::chdir("weg") == 0);
        QCOMPARE(platform::jpeg::loadTopLeft(QStringLiteral("x.jpg"), QSize(81, 81)).size(), QSize(81, 81));
        QVERIFY(::unlink("x.jpg") == 0);
        // The name is taken while the folder still exists. After rmdir the process is left in a
        // folder that no longer exists.
        const QString gone = platform::currentFolder();
        QVERIFY(::rmdir(("../weg")) == 0);
        try {
            platform::jpeg::loadTopLeft(QStringLiteral("x.jpg"), QSize(81, 81));
            QFAIL("a picture loaded from a removed folder");
        } catch (const platform::EFOpenError &error) {
            // The path is the vanished folder plus x.jpg, and the cause names that folder as gone.
            QCOMPARE(error.message(), QStringLiteral("Cannot open file \"%1/x.jpg\". De map \"%1\" bestaat niet meer.")
                                          .arg(gone));
        }
        QDir::setCurrent(folder.path());
        // Removes the deep tree by its relative top name from the play folder, so no path longer
        // than PATH_MAX has to be passed.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QString::fromLatin1(level)});
    }

    void aFailureIsNeverKeptAndAPictureTurnedIntoAPipeFails()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("plaatje.jpg"), "geen plaatje");
        // Two loads of the same bad file must both throw, so the first failure is not reused as a
        // result.
        for (int move = 0; move < 2; ++move)
            QVERIFY_THROWS_EXCEPTION(platform::EJPEGError,
                                     platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81)));
        folder.write(QStringLiteral("plaatje.jpg"), jpegBytes(pattern(100, 100)));
        platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81));
        folder.remove(QStringLiteral("plaatje.jpg"));
        // The same name, once loaded as a valid picture, is replaced by a pipe. The load must fail
        // to open rather than give the picture loaded before.
        makeSpecialFile(folder, QStringLiteral("pipe"), folder.path(QStringLiteral("plaatje.jpg")));
        QVERIFY_THROWS_EXCEPTION(platform::EFOpenError,
                                 platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81)));
    }

    // Rows give the side of a square picture, how many empty scans it carries, and whether it must
    // be refused. Both scan count and picture size count: 400 scans over 10000x10000 are refused
    // while 20 over 400x400 are accepted.
    void aPictureOfTooManyScansIsRefusedQuickly_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("scans");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a few empty scans over a small picture") << 400 << 20 << false;
        QTest::newRow("more scans than any encoder writes") << 64 << 600 << true;
        QTest::newRow("2,000 empty scans over 10,000 x 10,000") << 10000 << 2000 << true;
        QTest::newRow("400 empty scans over 10,000 x 10,000: few scans, too many blocks") << 10000 << 400 << true;
    }

    void aPictureOfTooManyScansIsRefusedQuickly()
    {
        QFETCH(int, size);
        QFETCH(int, scans);
        QFETCH(bool, refused);
        PlayFolder folder;
        folder.write(QStringLiteral("plaatje.jpg"), jpegOfEmptyScans(size, size, scans));
        try {
            const QImage corner = platform::jpeg::loadTopLeft(QStringLiteral("plaatje.jpg"), QSize(81, 81));
            QVERIFY(!refused);
            // An accepted picture gives a square corner of the smaller of 81 and its side.
            QCOMPARE(corner.size(), QSize(std::min(81, size), std::min(81, size)));
        } catch (const platform::EJPEGError &error) {
            QVERIFY2(refused, qPrintable(error.message()));
            // A refusal must carry JERR_BAD_PROGRESSION from libjpeg's error list.
            QCOMPARE(error.code(), int(JERR_BAD_PROGRESSION));
        }
    }

    // The refusals above must not reach ordinary photos. A 6000x4000 picture written progressively
    // by Qt's encoder must still load.
    void aLargeProgressivePhotoIsNotRefused()
    {
        // 24 megapixels in colour, written with the encoder's usual scans.
        QImage photo(6000, 4000, QImage::Format_RGB888);
        photo.fill(QColor(30, 120, 200));
        QPainter painter(&photo);
        // A 40x40 red square at the top left, so (10,10) is red and (70,70) lies in the blue fill.
        painter.fillRect(QRect(0, 0, 40, 40), QColor(220, 40, 20));
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPG");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(photo));
        const QImage corner = platform::jpeg::decodeTopLeft(bytes, QSize(81, 81));
        QCOMPARE(corner.size(), QSize(81, 81));
        QVERIFY(corner.pixelColor(10, 10).red() > 180);
        QVERIFY(corner.pixelColor(70, 70).blue() > 160);
    }

    void theCraftedPictureAmongTheFuzzSeedsIsRefused()
    {
        // The crafted seed in the source tree must be refused with EJPEGError.
        QFile seed(QStringLiteral(BKE_SOURCE_DIR "/fuzz/crafted/jpeg_picture/empty-scans.jpg"));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        QVERIFY_THROWS_EXCEPTION(platform::EJPEGError, platform::jpeg::decodeTopLeft(seed.readAll(), QSize(81, 81)));
    }
};

// Builds the test runner for this class. The moc include after it supplies the code Q_OBJECT
// needs.
BKE_TEST_MAIN(TestJpegPicture)
#include "test_jpeg_picture.moc"
