// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over a long session: 1,000 rounds played through mouse events on
// the real window, then 100 music files opened one after another.
#include "music/music_folder.h"
#include "platform/desktop/application.h"
#include "platform/desktop/desktop.h"
#include "platform/sound/gst_media_device.h"
#include "ui/board_controls.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Closes every box at once; names nobody.
class QuietDesktop : public platform::Desktop {
public:
    void showMessage(const QString &, const QString &) override {}
    void showError(const QString &, const QString &text) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    // Answering with the default text lets any prompt the game raises finish at once, without
    // waiting for typing.
    QString inputBox(const QString &, const QString &, const QString &defaultText, const QString &) override
    {
        return defaultText;
    }
    void beep() override {}
    // Doing nothing here keeps the bench running when the game asks to end the program.
    void terminate() override {}
};

// Reads the VmRSS line, which the kernel gives in kB; mid(6) skips the six characters of "VmRSS:";
// -1 when no such line is read.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void clickSquare(TForm1 &form, int cell)
{
    // boardCell(cell).square is a pointer to a TForm1 member, applied to this form with .*; the
    // square's centre is mapped to form coordinates because the click is sent to the form's
    // window.
    QWidget *square = form.*boardCell(cell).square;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, square->mapTo(&form, square->rect().center()));
}

void playRounds(TForm1 &form, int rounds)
{
    // X wins on the top row; every fifth round is a draw.
    static const int win[] = {1, 4, 2, 5, 3};
    // Clicks alternate X, O, so X gets 1, 3, 4, 8, 9 and O gets 2, 5, 6, 7; neither completes a
    // line, and the ninth click fills the board.
    static const int draw[] = {1, 2, 3, 5, 4, 6, 8, 7, 9};
    for (int round = 0; round < rounds; ++round) {
        // Rounds 4, 9, 14, and so on are the draws, so 1,000 rounds hold 200 draws and 800 wins
        // for X.
        if (round % 5 == 4)
            for (int cell : draw)
                clickSquare(form, cell);
        else
            for (int cell : win)
                clickSquare(form, cell);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::prepareApplication();
    // fakesink throws the sound away, and sync=false stops it pacing playback to the clock, so
    // music runs without a sound device and without real-time waits.
    platform::GstMediaDevice::setAudioSink(QStringLiteral("fakesink sync=false"));
    QuietDesktop desktop;
    platform::installDesktop(&desktop);

    QTemporaryDir folder;
    // The game names its files relatively ("x.jpg", "o.jpg", "highscores.txt"), so making the
    // temporary folder current keeps them all inside it.
    QDir::setCurrent(folder.path());
    for (const char *name : {"x.jpg", "o.jpg"})
        QFile::copy(QStringLiteral(BKE_ASSETS_DIR "/pictures/") + QLatin1String(name), QLatin1String(name));
    QFile(QStringLiteral("highscores.txt")).open(QIODevice::WriteOnly);

    TForm1 form(platform::gstMediaDevices());
    form.show();
    // Mouse events only reach a window that is shown on screen, so the run stops if exposure never
    // comes.
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    // The warm-up rounds let first-use allocations settle before the baseline is taken.
    playRounds(form, 100);
    const long afterWarmUp = residentKb();
    playRounds(form, 1000);
    const long afterRounds = residentKb();
    std::printf("1,000 rounds through mouse events: resident memory %ld kB -> %ld kB (%+ld kB), X won %d\n",
                afterWarmUp, afterRounds, afterRounds - afterWarmUp, form.SpinEdit1->value());

    MusicFolder = QStringLiteral(BKE_ASSETS_DIR "/muziek/");
    // MusicFolder is set first because the button handler lists that folder into mp3list.
    form.btnOpenFolderClick(&form);
    const auto open = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // The row wraps with i % count, so the openings cycle through however many files the
            // folder lists.
            form.mp3list->setCurrentRow(i % form.mp3list->count());
            form.mp3listClick(form.mp3list);
        }
    };
    // Ten openings first, so the sound pipeline started on first use is already in the baseline.
    open(10);
    const long beforeMusic = residentKb();
    open(100);
    const long afterMusic = residentKb();
    std::printf("100 music files opened one after another: resident memory %ld kB -> %ld kB (%+ld kB)\n",
                beforeMusic, afterMusic, afterMusic - beforeMusic);
    return 0;
}
