// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The media-player bar's buttons, driven by real mouse and key events, in
// front of a scripted device.
#include "platform/errors/exceptions.h"
#include "platform/controls/media_player_bar.h"
#include "support/checks.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

namespace {

using Bar = platform::MediaPlayerBar;
using Mode = platform::MediaDevice::Mode;

// Appends each call to commands in order. When failCommands is set, play, pause, resume, stop and
// seekToStart return false and leave mode unchanged, though seekToStart still resets position.
// When refuseOpenWith is non-empty, open throws after recording the call.
class FakeDevice : public platform::MediaDevice {
public:
    QStringList commands;
    bool open_ = false;
    Mode mode_ = Mode::NotReady;
    qint64 position = 0;
    // Length in milliseconds. playToTheEnd moves position to this value.
    qint64 length = 1000;
    bool failCommands = false;
    QString refuseOpenWith;

    void open(const QString &path) override
    {
        commands << "open " + path;
        // The throw comes before open_ is set, so a refused file leaves the device closed and
        // NotReady.
        if (!refuseOpenWith.isEmpty())
            throw platform::EMCIDeviceError(refuseOpenWith);
        open_ = true;
        mode_ = Mode::Stopped;
        position = 0;
    }
    void close() override
    {
        commands << "close";
        open_ = false;
        mode_ = Mode::NotReady;
    }
    bool isOpen() const override { return open_; }
    bool play() override { return command("play", Mode::Playing); }
    bool pause() override { return command("pause", Mode::Paused); }
    bool resume() override { return command("resume", Mode::Playing); }
    bool stop() override { return command("stop", Mode::Stopped); }
    bool seekToStart() override
    {
        commands << "seek";
        position = 0;
        return !failCommands;
    }
    Mode mode() const override { return mode_; }
    qint64 positionMs() const override { return position; }
    qint64 lengthMs() const override { return length; }
    // Playable exactly while open, whatever the mode.
    bool canPlay() const override { return open_; }

    // Acts as if the file ended: the position sits at the end, the mode is Stopped, and notify is
    // emitted so the bar can react as it would to the device.
    void playToTheEnd()
    {
        position = length;
        mode_ = Mode::Stopped;
        emit notify();
    }

private:
    // The name is recorded before the failure check, so failed commands still show in commands.
    bool command(const QString &name, Mode after)
    {
        commands << name;
        if (failCommands)
            return false;
        mode_ = after;
        return true;
    }
};

struct BarFixture {
    QWidget window;
    // The bar takes the device when it is first used; until then the fixture owns it.
    std::unique_ptr<FakeDevice> unused = std::make_unique<FakeDevice>();
    // Declared after unused and before bar, so it is set from unused before the bar's factory can
    // release it. It keeps pointing at the same device afterwards.
    FakeDevice *device = unused.get();
    // The factory hands over unused. A second call would return an empty pointer, because the
    // unique_ptr has already been released.
    Bar *bar = new Bar(&window, [this] { return std::unique_ptr<platform::MediaDevice>(unused.release()); });

    BarFixture()
    {
        bar->setGeometry(10, 10, 85, 33);
        window.resize(120, 60);
        window.show();
        window.activateWindow();
        // Mouse and key events need an active window, so the test aborts if the window does not
        // become active.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("window not active");
    }

    void click(Bar::ButtonKind button)
    {
        // Sends a real left click to the window at the centre of the button's rectangle, mapped
        // from bar to window coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          bar->mapTo(&window, bar->buttonRect(button).center()));
    }

    // One character each for Play, Pause and Stop: the button's letter when enabled and '-' when
    // disabled, for example "P--".
    QString enabled() const { return enabledButtons(*bar); }

    void openFile()
    {
        bar->setFileName(QStringLiteral("/muziek/lied.mp3"));
        bar->open();
    }
};

} // namespace

class TestMediaPlayerBar : public QObject {
    Q_OBJECT

private slots:
    void beforeAnyFileAllButtonsAreDisabledAndClicksDoNothing()
    {
        BarFixture f;
        QCOMPARE(f.enabled(), QStringLiteral("---"));
        for (Bar::ButtonKind button : {Bar::Play, Bar::Pause, Bar::Stop})
            f.click(button);
        // Clicks on disabled buttons send nothing to the device.
        QCOMPARE(f.device->commands, QStringList{});
    }

    void theButtonsFollowTheCommands_data()
    {
        QTest::addColumn<QString>("presses"); // P play, A pause, S stop, E the file ends
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QStringList>("commands");

        QTest::newRow("opened") << "" << "P--" << QStringList{};
        QTest::newRow("play") << "P" << "-AS" << QStringList{"play"};
        QTest::newRow("pause") << "PA" << "PAS" << QStringList{"play", "pause"};
        // A second Pause press while paused sends "resume".
        QTest::newRow("pause twice resumes") << "PAA" << "PAS" << QStringList{"play", "pause", "resume"};
        QTest::newRow("stop") << "PS" << "P--" << QStringList{"play", "stop"};
        QTest::newRow("stop then play goes on without a seek")
            << "PSP" << "-AS" << QStringList{"play", "stop", "play"};
        QTest::newRow("the end leaves Play") << "PE" << "P--" << QStringList{"play"};
        // After the file has ended, Play first seeks to the start. After a plain stop it does not.
        QTest::newRow("play after the end starts over")
            << "PEP" << "-AS" << QStringList{"play", "seek", "play"};
        QTest::newRow("play while paused") << "PAP" << "-AS" << QStringList{"play", "pause", "play"};
    }

    void theButtonsFollowTheCommands()
    {
        QFETCH(QString, presses);
        QFETCH(QString, enabled);
        QFETCH(QStringList, commands);
        BarFixture f;
        f.openFile();
        // Clearing here leaves only the commands caused by the presses, not by opening.
        f.device->commands.clear();

        for (QChar press : presses) {
            switch (press.toLatin1()) {
            case 'P': f.click(Bar::Play); break;
            case 'A': f.click(Bar::Pause); break;
            case 'S': f.click(Bar::Stop); break;
            // 'E' is not a click. The device itself reports that the file ended.
            case 'E': f.device->playToTheEnd(); break;
            }
        }

        QCOMPARE(f.enabled(), enabled);
        QCOMPARE(f.device->commands, commands);
    }

    void aFailingCommandLeavesTheButtonsAsTheyWere()
    {
        BarFixture f;
        f.openFile();
        f.device->failCommands = true;
        // The failed play leaves the buttons at "P--" and sets lastCommandFailed.
        f.click(Bar::Play);
        QCOMPARE(f.enabled(), QStringLiteral("P--"));
        QVERIFY(f.bar->lastCommandFailed());
    }

    void aFileTheDeviceRefusesLeavesTheBarClosed()
    {
        ScriptedDesktop desktop;
        BarFixture f;
        f.openFile();
        // The first file opened normally. This second open is refused, and the exception comes out
        // of bar->open().
        f.device->refuseOpenWith = QStringLiteral("Could not determine type of stream.");
        f.bar->setFileName(QStringLiteral("/muziek/tekst.mp3"));
        QVERIFY_THROWS_EXCEPTION(platform::EMCIDeviceError, f.bar->open());
        // After the refusal the bar is closed with every button disabled, but it keeps the refused
        // file name.
        QCOMPARE(f.enabled(), QStringLiteral("---"));
        QVERIFY(!f.bar->isOpen());
        QCOMPARE(f.bar->fileName(), QStringLiteral("/muziek/tekst.mp3"));
    }

    void theKeyboardMovesTheFrameAndSpaceRunsEvenADisabledButton()
    {
        ScriptedDesktop desktop;
        BarFixture f;
        f.bar->setFocus();
        // Space with no file open reports "No MCI device open." through the desktop and throws
        // nothing.
        QTest::keyClick(f.bar, Qt::Key_Space);
        QCOMPARE(desktop.errors, QStringList{QStringLiteral("No MCI device open.")});

        f.openFile();
        f.device->commands.clear();
        QTest::keyClick(f.bar, Qt::Key_Right);
        QTest::keyClick(f.bar, Qt::Key_Right);
        QTest::keyClick(f.bar, Qt::Key_Right);
        QCOMPARE(f.bar->framedButton(), Bar::Stop);
        QTest::keyClick(f.bar, Qt::Key_Left);
        QCOMPARE(f.bar->framedButton(), Bar::Pause);
        // Play is framed after the first Left, so the two extra Lefts show that the frame stays on
        // Play and does not wrap.
        QTest::keyClick(f.bar, Qt::Key_Left);
        QTest::keyClick(f.bar, Qt::Key_Left);
        QCOMPARE(f.bar->framedButton(), Bar::Play);

        QTest::keyClick(f.bar, Qt::Key_Right);
        QTest::keyClick(f.bar, Qt::Key_Right); // Stop, drawn disabled
        // Space runs the framed Stop even though it is drawn disabled. The device gets "stop" and
        // the buttons stay "P--".
        QTest::keyClick(f.bar, Qt::Key_Space);
        QCOMPARE(f.device->commands, QStringList{"stop"});
        QCOMPARE(f.enabled(), QStringLiteral("P--"));

        // A failing command still changes the buttons when run from the keyboard.
        f.device->failCommands = true;
        // Two Lefts move the frame back to Play. Unlike the failed click above, a failing play
        // from Space still switches the buttons to "-AS", and desktop.errors keeps only its
        // earlier message.
        QTest::keyClick(f.bar, Qt::Key_Left);
        QTest::keyClick(f.bar, Qt::Key_Left);
        QTest::keyClick(f.bar, Qt::Key_Space);
        QCOMPARE(f.enabled(), QStringLiteral("-AS"));
        QCOMPARE(desktop.errors.size(), 1);
    }

    void closingDisablesEverything()
    {
        BarFixture f;
        f.openFile();
        f.click(Bar::Play);
        // Closing sends "close" to the device last and disables every button.
        f.bar->close();
        QCOMPARE(f.enabled(), QStringLiteral("---"));
        QCOMPARE(f.device->commands.last(), QStringLiteral("close"));
    }
};

BKE_TEST_MAIN(TestMediaPlayerBar)
#include "test_media_player_bar.moc"
