// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The music corner on the real window and a real GStreamer device, with the
// sound going to a synchronised fake sink.
#include "music/music_folder.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/checks.h"
#include "support/scripted_desktop.h"
#include "support/special_files.h"
#include "platform/errors/exceptions.h"
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <unistd.h>
#include "support/test_main.h"

#include <QDir>
#include <QScopeGuard>

namespace {

using Bar = platform::MediaPlayerBar;
using Mode = platform::MediaDevice::Mode;

// The mixed case and the space test the sorting and the name handling.
const QStringList demoTunes = {"Kaasmarkt wals.mp3", "boterbloem.MP3", "eieren-polka.mp3"};

// A play folder with a music folder the window lists.
struct MusicFixture {
    PlayFolder folder;
    ScriptedDesktop desktop;
    // Built from the play folder, which is constructed before it.
    QString music = folder.path(QStringLiteral("muziek/"));
    // Keeps MusicFolder as it stood before this fixture, so the destructor can put it back.
    QString savedFolder = MusicFolder;
    // Held by pointer so the window is built only after MusicFolder points at the new folder, and
    // destroyed before the old value returns.
    std::unique_ptr<FormDriver> window;

    MusicFixture()
    {
        QDir().mkdir(music);
        for (const QString &tune : demoTunes)
            folder.copyAsset(QStringLiteral("muziek/") + tune, QStringLiteral("muziek/") + tune);
        MusicFolder = music;
        window = std::make_unique<FormDriver>();
    }
    ~MusicFixture()
    {
        window.reset();
        MusicFolder = savedFolder;
    }

    TForm1 &form() { return window->form(); }
    Bar *bar() { return form().MP3Player; }

    void add(const QString &name, const QByteArray &bytes) const
    {
        folder.write(QStringLiteral("muziek/") + name, bytes);
    }
    QByteArray tune(const QString &name) const
    {
        QFile file(music + name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    void list() { window->click(form().btnOpenFolder); }
    void pick(const QString &name)
    {
        const QList<QListWidgetItem *> items = form().mp3list->findItems(name, Qt::MatchExactly);
        if (items.isEmpty())
            qFatal("%s is not listed", qPrintable(name));
        // Clicks the middle of the item, so the pick goes through the mouse path.
        window->click(form().mp3list->viewport(), form().mp3list->visualItemRect(items.first()).center());
    }
    void press(Bar::ButtonKind button) { window->click(bar(), bar()->buttonRect(button).center()); }
    // Compared below to strings such as "P--" (just opened), "-AS" (playing) and "PAS" (paused or
    // resumed).
    QString enabled() { return enabledButtons(*bar()); }
};

} // namespace

class TestMusicHandlers : public QObject {
    Q_OBJECT

private slots:
    void theButtonListsTheFolderSortedAndOnlyOnce()
    {
        MusicFixture f;
        // A folder with a music name is listed, while notities.txt is not.
        QDir(f.music).mkdir(QStringLiteral("map.mp3"));
        f.add(QStringLiteral("notities.txt"), "geen muziek");
        f.list();
        f.pick(QStringLiteral("boterbloem.MP3"));
        f.list();

        // Sorted without regard to case: b, e, K, m.
        const QStringList listed = {"boterbloem.MP3", "eieren-polka.mp3", "Kaasmarkt wals.mp3", "map.mp3"};
        QCOMPARE(f.form().mp3list->items(), listed);
        // Listing again replaces the list rather than appending to it, and leaves nothing
        // selected.
        QCOMPARE(f.form().mp3list->selectedIndex(), -1);
        QCOMPARE(f.form().Txtfolder->caption(), f.music);
        QVERIFY(!f.form().Txtfolder->isVisible());
    }

    void aMissingMusicFolderListsNothingQuietly()
    {
        MusicFixture f;
        // Changed after the window was built, so the listing reads MusicFolder when the button is
        // clicked.
        MusicFolder = f.folder.path(QStringLiteral("bestaat-niet/"));
        f.list();
        QVERIFY(f.form().mp3list->items().isEmpty());
        QVERIFY(f.desktop.messages.isEmpty() && f.desktop.errors.isEmpty());
    }

    void pickingANameOpensItWithoutPlaying()
    {
        MusicFixture f;
        f.list();
        f.pick(QStringLiteral("Kaasmarkt wals.mp3"));
        QCOMPARE(f.bar()->fileName(), f.music + QStringLiteral("Kaasmarkt wals.mp3"));
        QVERIFY(f.bar()->isOpen());
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
        QCOMPARE(f.bar()->device().mode(), Mode::Stopped);
        // Opening reads the length, which is more than 3 seconds, without starting playback.
        QVERIFY(f.bar()->device().lengthMs() > 3000);
        QVERIFY(f.desktop.errors.isEmpty());
    }

    void aListedEntryThatIsNoFileGivesTheThreeLineMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("removed after the listing") << "removed";
        QTest::newRow("a folder") << "folder";
    }

    void aListedEntryThatIsNoFileGivesTheThreeLineMessage()
    {
        QFETCH(QString, kind);
        MusicFixture f;
        QDir(f.music).mkdir(QStringLiteral("map.mp3"));
        f.list();
        f.pick(QStringLiteral("boterbloem.MP3"));
        f.press(Bar::Play);
        const QString name = kind == QLatin1String("folder") ? QStringLiteral("map.mp3")
                                                              : QStringLiteral("eieren-polka.mp3");
        if (kind == QLatin1String("removed"))
            QFile::remove(f.music + name);

        f.pick(name);

        QCOMPARE(f.desktop.messages,
                 QStringList{QStringLiteral("MP3 file \r\n") + f.music + name + QStringLiteral("\r\ndoes not exist!")});
        // The bar keeps its file and goes on playing.
        QCOMPARE(f.bar()->fileName(), f.music + QStringLiteral("boterbloem.MP3"));
        QCOMPARE(f.bar()->device().mode(), Mode::Playing);
        QCOMPARE(f.enabled(), QStringLiteral("-AS"));
    }

    void aFileTheDeviceCannotPlayGivesItsErrorOnceAndLeavesTheBarClosed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("text") << QByteArray("Dit is geen muziek maar tekst.\n").repeated(20);
        QFile png(assetPath(QStringLiteral("pictures/icon.png")));
        png.open(QIODevice::ReadOnly);
        // Three kinds of bytes the device cannot play: none, repeated text and a picture.
        QTest::newRow("a PNG picture") << png.readAll();
    }

    void aFileTheDeviceCannotPlayGivesItsErrorOnceAndLeavesTheBarClosed()
    {
        QFETCH(QByteArray, bytes);
        MusicFixture f;
        f.add(QStringLiteral("kapot.mp3"), bytes);
        f.list();
        f.pick(QStringLiteral("boterbloem.MP3"));

        f.pick(QStringLiteral("kapot.mp3"));

        QCOMPARE(f.desktop.errors.size(), 1);
        // Only checks that some error text came, not its words.
        QVERIFY(f.desktop.errors.first().size() > 5);
        QVERIFY(!f.bar()->isOpen());
        QCOMPARE(f.enabled(), QStringLiteral("---"));
        // The bar keeps the name of the file that failed, even though it stays closed.
        QCOMPARE(f.bar()->fileName(), f.music + QStringLiteral("kapot.mp3"));

        // Another file opens as usual afterwards.
        f.pick(QStringLiteral("boterbloem.MP3"));
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
        QCOMPARE(f.desktop.errors.size(), 1);
    }

    void oddFileNamesOpenAndPlay()
    {
        MusicFixture f;
        const QString odd = QStringLiteral("#1 100% één lied.mp3");
        // The content is a real tune, so only the name is unusual.
        f.add(odd, f.tune(QStringLiteral("boterbloem.MP3")));
        f.list();
        f.pick(odd);
        QVERIFY(f.desktop.errors.isEmpty());
        f.press(Bar::Play);
        QTRY_VERIFY(f.bar()->device().positionMs() > 100);
    }

    void aNameThatIsNoValidTextOpensTheFileItNames()
    {
        MusicFixture f;
        // The bytes \xff\xfe are no UTF-8: the name shows with stand-ins and
        // still opens the very file.
        const QByteArray bytes = QFile::encodeName(f.music) + QByteArray("\xff\xfe lied.mp3");
        // The raw bytes cannot be held in a QString, so the file is created through the system
        // call.
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        // Qt cannot name the file to remove it with the folder.
        const auto removeFile = qScopeGuard([&] { ::unlink(bytes.constData()); });
        const QByteArray tune = f.tune(QStringLiteral("boterbloem.MP3"));
        // Counts as written only when every byte of the tune was written.
        const bool written = ::write(fd, tune.constData(), size_t(tune.size())) == tune.size();
        ::close(fd);
        QVERIFY(written);
        f.list();
        const QString shown = platform::decodeFileName(QByteArray("\xff\xfe lied.mp3"));
        QVERIFY(f.form().mp3list->items().contains(shown));

        f.pick(shown);

        QVERIFY(f.desktop.messages.isEmpty());
        QVERIFY(f.desktop.errors.isEmpty());
        // Encoding the shown name gives back the exact bytes of the file on disk.
        QCOMPARE(platform::encodeFileName(f.bar()->fileName()), bytes);
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
        f.press(Bar::Play);
        QTRY_VERIFY(f.bar()->device().positionMs() > 100);
    }

    void aPipeInTheMusicFolderIsRefusedWithoutWaiting()
    {
        MusicFixture f;
        // Opening a pipe for reading would wait until something writes to it, so the window must
        // turn it away as if it did not exist.
        makeSpecialFile(f.folder, QStringLiteral("pipe"), f.music + QStringLiteral("buis.mp3"));
        f.list();
        f.pick(QStringLiteral("buis.mp3"));
        QCOMPARE(f.desktop.messages,
                 QStringList{QStringLiteral("MP3 file \r\n") + f.music + QStringLiteral("buis.mp3\r\ndoes not exist!")});
        QVERIFY(!f.bar()->isOpen());
        // The device refuses it too, should it ever get that far.
        f.bar()->setFileName(f.music + QStringLiteral("buis.mp3"));
        // Even when the name is set directly, opening the device throws.
        QVERIFY_THROWS_EXCEPTION(platform::EMCIDeviceError, f.bar()->open());
    }

    void playPauseResumeAndStopWithoutRewinding()
    {
        MusicFixture f;
        f.list();
        f.pick(QStringLiteral("Kaasmarkt wals.mp3"));

        f.press(Bar::Play);
        QCOMPARE(f.enabled(), QStringLiteral("-AS"));
        QTRY_VERIFY(f.bar()->device().positionMs() > 300);

        f.press(Bar::Pause);
        QCOMPARE(f.bar()->device().mode(), Mode::Paused);
        QCOMPARE(f.enabled(), QStringLiteral("PAS"));
        f.press(Bar::Pause);
        QCOMPARE(f.bar()->device().mode(), Mode::Playing);
        QCOMPARE(f.enabled(), QStringLiteral("PAS"));

        f.press(Bar::Stop);
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
        QTest::qWait(100);
        const qint64 stoppedAt = f.bar()->device().positionMs();
        // After Stop and 100 ms, the position is still past 300 ms: Stop does not rewind.
        QVERIFY(stoppedAt > 300);
        f.press(Bar::Play);
        // Play continues from where Stop left it.
        QTRY_VERIFY(f.bar()->device().positionMs() > stoppedAt + 100);
    }

    void aFilePlayedToItsEndPlaysAgainFromTheStart()
    {
        MusicFixture f;
        // The first second of a tune: a short file with an estimated length.
        f.add(QStringLiteral("kort.mp3"), f.tune(QStringLiteral("boterbloem.MP3")).left(6000));
        f.list();
        f.pick(QStringLiteral("kort.mp3"));

        f.press(Bar::Play);
        QTRY_COMPARE_WITH_TIMEOUT(f.enabled(), QStringLiteral("P--"), 10000);
        QCOMPARE(f.bar()->device().mode(), Mode::Stopped);
        // At the end, the position equals the length.
        QCOMPARE(f.bar()->device().positionMs(), f.bar()->device().lengthMs());

        f.press(Bar::Play);
        QCOMPARE(f.enabled(), QStringLiteral("-AS"));
        QTRY_VERIFY(f.bar()->device().positionMs() > 50);
        // A new Play starts again from the beginning rather than from the end.
        QVERIFY(f.bar()->device().positionMs() < f.bar()->device().lengthMs());
        QTRY_COMPARE_WITH_TIMEOUT(f.enabled(), QStringLiteral("P--"), 10000);
        QVERIFY(f.desktop.errors.isEmpty());
    }

    void aFileThatGoesBadAfterItOpenedStopsQuietly_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("emptied") << "empty";
        QTest::newRow("overwritten with garbage") << "garbage";
        QTest::newRow("removed") << "remove";
        QTest::newRow("made unreadable") << "unreadable";
    }

    void aFileThatGoesBadAfterItOpenedStopsQuietly()
    {
        QFETCH(QString, change);
        MusicFixture f;
        f.add(QStringLiteral("wankel.mp3"), f.tune(QStringLiteral("eieren-polka.mp3")));
        f.list();
        f.pick(QStringLiteral("wankel.mp3"));
        const QString path = f.music + QStringLiteral("wankel.mp3");

        if (change == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else if (change == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(2000));
            // Overwrites 30000 bytes, starting 2000 bytes into the file, with one fixed byte.
            file.write(QByteArray(30000, '\x5a'));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else {
            // An empty permission set means the file can no longer be read.
            QVERIFY(QFile::setPermissions(path, {}));
        }
        f.press(Bar::Play);

        // It plays what it can and stops; nothing is reported and the window goes on.
        QTRY_COMPARE_WITH_TIMEOUT(f.enabled(), QStringLiteral("P--"), 15000);
        QVERIFY(f.desktop.errors.isEmpty());
        f.window->clickSquare(5);
        // The board still responds after the failed playback.
        QCOMPARE(FormDriver::board(), QStringLiteral("....x...."));
        f.pick(QStringLiteral("boterbloem.MP3"));
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
    }

    void pickingAnotherFileStopsThePlayingOne()
    {
        MusicFixture f;
        f.list();
        f.pick(QStringLiteral("boterbloem.MP3"));
        f.press(Bar::Play);
        QTRY_VERIFY(f.bar()->device().positionMs() > 100);

        f.pick(QStringLiteral("eieren-polka.mp3"));

        QCOMPARE(f.bar()->fileName(), f.music + QStringLiteral("eieren-polka.mp3"));
        QCOMPARE(f.bar()->device().mode(), Mode::Stopped);
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
        QTest::qWait(200);
        // After 200 ms the new file is still at 0: picking a file does not start playback.
        QCOMPARE(f.bar()->device().positionMs(), 0);
    }

    void theArrowKeysOpenEachFileInTurn()
    {
        MusicFixture f;
        f.list();
        f.form().mp3list->setFocus();
        QStringList opened;
        for (int i = 0; i < 3; ++i) {
            // Each Down moves the selection and opens that file at once, without playing it.
            f.window->pressKey(Qt::Key_Down);
            opened << QFileInfo(f.bar()->fileName()).fileName();
        }
        QCOMPARE(opened, (QStringList{"boterbloem.MP3", "eieren-polka.mp3", "Kaasmarkt wals.mp3"}));
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
    }

    void aClickWithNothingSelectedDoesNothing()
    {
        MusicFixture f;
        f.list();
        // Calls the click handler directly, with no item selected.
        f.form().mp3listClick(f.form().mp3list);
        QVERIFY(f.desktop.errors.isEmpty());
        QVERIFY(f.desktop.messages.isEmpty());
        QVERIFY(!f.bar()->isOpen());
    }

    void openingFileAfterFileLeavesNoPipelineBehind()
    {
        MusicFixture f;
        f.list();
        f.pick(demoTunes[0]);
        f.press(Bar::Play);
        QTest::qWait(100);
        const auto threadCount = [] { return int(QDir(QStringLiteral("/proc/self/task")).count()); };
        // Each entry under /proc/self/task is a thread, and each entry under /proc/self/fd is an
        // open descriptor.
        const auto fileCount = [] { return int(QDir(QStringLiteral("/proc/self/fd")).count()); };
        const int threads = threadCount();
        const int files = fileCount();

        for (int i = 1; i <= 100; ++i) {
            // Cycles through the three tunes and plays on every tenth pick. The last pick, number
            // 100, plays, which is why "-AS" follows.
            f.pick(demoTunes[i % 3]);
            if (i % 10 == 0)
                f.press(Bar::Play);
        }
        QTest::qWait(100);

        QVERIFY(f.desktop.errors.isEmpty());
        QCOMPARE(f.enabled(), QStringLiteral("-AS"));
        // Each open pipeline holds threads and a file; a leaked one would show.
        QVERIFY2(threadCount() <= threads + 2,
                 qPrintable(QStringLiteral("threads %1 -> %2").arg(threads).arg(threadCount())));
        QCOMPARE(fileCount(), files);
    }
};

BKE_TEST_MAIN(TestMusicHandlers)
#include "test_music_handlers.moc"
