// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window of the game window's size, to compare the game's start-up
// and memory against.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kaal venster"));
    window.move(25, 103);
    window.resize(1209, 518);
    window.show();
    return application.exec();
}
