// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>

// Prepares the test process like the program's start-up (title, fonts,
// style), with GStreamer's audio going to a synchronised fake sink.
void prepareTestApplication();

#define BKE_TEST_MAIN(TestClass)                 \
    int main(int argc, char *argv[])             \
    {                                            \
        QApplication application(argc, argv);   \
        prepareTestApplication();                \
        TestClass test;                          \
        return QTest::qExec(&test, argc, argv);  \
    }
