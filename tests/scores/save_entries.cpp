// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves COUNT entries "NAME 0" .. "NAME COUNT-1" to the high-score file of
// FOLDER, one after another, each as the game saves one; for the test of
// two programs saving to one list at the same time.
// Usage: save-entries FOLDER NAME COUNT
#include "platform/errors/exceptions.h"
#include "scores/highscore_file.h"

#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    const int count = QByteArray(argv[3]).toInt();
    try {
        for (int i = 0; i < count; ++i)
            scores::saveEntry(scores::makeEntry(argv[2], i));
    } catch (const platform::Exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
