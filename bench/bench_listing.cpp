// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Listing a music folder of 10,000 entries into the music list.
#include "music/music_folder.h"
#include "platform/controls/list_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// Odd numbers get ".mp3", numbers two past a multiple of four get ".MP3", and multiples of four
// get ".txt" (i = 3, 2, 4 give one of each), so the folder mixes both letter cases with entries
// that are not music.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    for (int i = 0; i < 10000; ++i) {
        const char *extension = i % 2 ? ".mp3" : (i % 4 ? ".MP3" : ".txt");
        QFile file(dir.filePath(QStringLiteral("lied %1%2").arg(i).arg(QLatin1String(extension))));
        // Opening for writing creates the empty file, and the QFile closes it when it leaves scope
        // at the end of each pass.
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    platform::ListBox list(nullptr);
    list.setItems(ListMp3Files(dir.path() + QLatin1Char('/'))); // warm the directory cache

    // Only the fastest of the five rounds is kept, so a round slowed by other work on the machine
    // does not skew the figure.
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        list.setItems(ListMp3Files(dir.path() + QLatin1Char('/')));
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    // The count is what the list holds after the last round, each setItems having replaced the
    // previous items.
    std::printf("music folder of 10,000 entries: %d listed in %.1f ms (best of 5)\n", list.count(), best);
    return 0;
}
