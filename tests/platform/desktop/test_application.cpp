// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's title, the error box text and the event guard.
#include "platform/desktop/application.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/event_guard.h"
#include "platform/errors/exceptions.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

// Qt Test runs each private slot as one test, and a slot ending in _data supplies the rows that
// the slot of the same name fetches with QFETCH.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a program path with the title expected from it. The folder and everything
    // from the first dot of the file name are dropped, and the rest is lower-cased except its
    // first character, which keeps its case. For example, "/opt/GAMEBOARD.NEW.EXE" keeps
    // "GAMEBOARD" and becomes "Gameboard", and "/x/.verborgen" has nothing before its dot, so the
    // title is empty.
    void theTitleComesFromTheProgramFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("our program") << "/usr/bin/boter-kaas-en-eieren" << "boter-kaas-en-eieren";
        QTest::newRow("a capital first letter stays") << "/usr/bin/Boter-Kaas" << "Boter-kaas";
        QTest::newRow("upper case with two dots") << "/opt/GAMEBOARD.NEW.EXE" << "Gameboard";
        QTest::newRow("first character kept") << "/x/bKE" << "bke";
        QTest::newRow("no folder") << "Spel" << "Spel";
        // Only the part after the last slash is cut at a dot, so the dot in "a.b" leaves the title
        // alone.
        QTest::newRow("a dot in the folder") << "/home/a.b/Spel.bin" << "Spel";
        QTest::newRow("a leading dot") << "/x/.verborgen" << "";
    }

    void theTitleComesFromTheProgramFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(platform::Application::titleFromProgramPath(path), title);
    }

    // Whether a full stop is added depends on the last character. A letter, a digit and even a
    // slash get one, while '!' and ')' do not. An empty message stays empty instead of becoming a
    // lone full stop.
    void theErrorBoxAddsAFullStopAfterALetterOrDigit_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter") << "File not found" << "File not found.";
        QTest::newRow("a digit") << "JPEG error #42" << "JPEG error #42.";
        QTest::newRow("a full stop") << "Klaar." << "Klaar.";
        QTest::newRow("an exclamation mark") << "Let op!" << "Let op!";
        QTest::newRow("a parenthesis") << "List index out of bounds (-1)" << "List index out of bounds (-1)";
        QTest::newRow("a slash sorts after the full stop") << "map/" << "map/.";
        QTest::newRow("empty") << "" << "";
    }

    void theErrorBoxAddsAFullStopAfterALetterOrDigit()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::Application::errorBoxText(message), shown);
    }

    // An exception thrown out of a handler passed to fire does not escape. Its message reaches the
    // desktop's error box, which ScriptedDesktop records in errors after errorBoxText has added
    // the full stop. A later fire still runs its handler.
    void anEscapingExceptionIsShownAndTheLoopGoesOn()
    {
        ScriptedDesktop desktop;
        bool after = false;

        platform::fire([&] {
            // The exception also carries the number 13, but the error box shows only the message
            // text.
            throw platform::EInOutError(QStringLiteral("File access denied"), 13);
            after = true;
        });
        platform::fire([&] { after = true; });

        QCOMPARE(desktop.errors, QStringList{QStringLiteral("File access denied.")});
        QVERIFY(after);
    }

    // A throw inside a nested fire ends the outer handler too, so "outer after inner" never runs.
    // The error is shown once, not once for each level of fire.
    void anEventInsideAHandlerAbandonsTheWholeChain()
    {
        ScriptedDesktop desktop;
        QStringList ran;

        platform::fire([&] {
            ran << "outer";
            platform::fire([&] {
                ran << "inner";
                throw platform::Exception(QStringLiteral("stuk"));
            });
            ran << "outer after inner";
        });

        QCOMPARE(ran, (QStringList{"outer", "inner"}));
        QCOMPARE(desktop.errors, QStringList{QStringLiteral("stuk.")});
    }

    // While a modal box is open, each event fired from its loop is guarded on its own. Its error
    // is shown, and the handler that opened the box still goes on past ShowMessage.
    void eventsWhileAModalBoxIsOpenAreGuardedOnTheirOwn()
    {
        ScriptedDesktop desktop;
        QStringList ran;
        // whileMessageOpen is called while the box opened by ShowMessage is up, so the fire inside
        // it runs during that box.
        desktop.whileMessageOpen = [&](const QString &) {
            platform::fire([] { throw platform::Exception(QStringLiteral("tijdens het venster")); });
        };

        platform::fire([&] {
            platform::ShowMessage(QStringLiteral("hallo"));
            ran << "after the box";
        });

        QCOMPARE(ran, QStringList{"after the box"});
        QCOMPARE(desktop.errors, QStringList{QStringLiteral("tijdens het venster.")});
    }

    // terminate only records that the program should end; it does not unwind the handler. The line
    // after it still runs, and ScriptedDesktop counts exactly one termination.
    void endingTheProgramLetsTheHandlerRunToItsEnd()
    {
        ScriptedDesktop desktop;
        bool after = false;
        platform::fire([&] {
            platform::Application::terminate();
            after = true;
        });
        QVERIFY(after);
        QCOMPARE(desktop.terminations, 1);
    }
};

BKE_TEST_MAIN(TestApplication)
#include "test_application.moc"
