// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score list on the window and the stop and start-over commands,
// driven by real clicks, with the name prompt answered by script.
#include "platform/files/text_file.h"
#include "scores/highscore_list.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/special_files.h"
#include "support/test_main.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Ten entries in falling score order, each ended by CRLF; the save tests expect a new entry in
// front and the last line, "J 0", pushed off, because the file keeps ten lines.
const QByteArray tenEntries = "A 9\r\nB 8\r\nC 7\r\nD 6\r\nE 5\r\nF 4\r\nG 3\r\nH 2\r\nI 1\r\nJ 0\r\n";

// Builds the exact bytes of a ten-line list file. QList::value returns an empty QByteArray past
// the end, so missing entries become bare "\r\n" lines. For example, fileWith({"Eerste 0"}) gives
// "Eerste 0\r\n" followed by nine "\r\n". Entries after the tenth are ignored.
QByteArray fileWith(const QList<QByteArray> &entries)
{
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += entries.value(i) + "\r\n";
    return bytes;
}

// The text desktop.prompts holds for one name prompt, with its fields separated by '|'. Where a
// name is offered again, the tests expect this string with "|Anna" appended.
const QString prompt = QStringLiteral("Score opslaan|Vul je naam hier in!|");

// Counts what the windows paint while it lives.
struct PaintCounter : QObject {
    // Installed on the application instance, the filter sees the events of every object, so any
    // widget's paint is counted. QObject removes the filter when this object is destroyed.
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a Paint event and 0 for anything else.
        count += event->type() == QEvent::Paint;
        // Returning false passes every event on to its target, so counting never stops a paint.
        return false;
    }
    int count = 0;
};

} // namespace

class TestScoreHandlers : public QObject {
    Q_OBJECT

private slots:
    // The sample has only three entries and mixes a bare LF ("Bram 2\n") with CRLF. Both endings
    // are stripped, and the list is padded with empty strings to ten lines. HighscoreLines holds
    // the same stripped entries.
    void theListShowsTheFilesTenEntriesOnceTheWindowIsActive()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), "Anna 3\r\nBram 2\nCor 1\r\n");
        ScriptedDesktop desktop;
        FormDriver window(FormDriver::HighscoreFile::LeaveAsIs);

        const QStringList shown = {"Anna 3", "Bram 2", "Cor 1", "", "", "", "", "", "", ""};
        QCOMPARE(window->Highscore->lines(), shown);
        QCOMPARE(HighscoreLines[1], QByteArray("Bram 2"));
        QVERIFY(desktop.errors.isEmpty());
    }

    // Three contents that stress the loader: a 10 MB first line, a 1,000-character line, and 4096
    // bytes cycling through i*37 % 256. firstLength is the byte length of the first entry once its
    // line end is stripped.
    void oddFilesLoadWithoutHangingOrLoss_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("firstLength");
        QTest::newRow("a line of 10 MB") << QByteArray(10 * 1024 * 1024, 'm') + "\r\nB 2\r\n" << 10 * 1024 * 1024;
        QTest::newRow("a line of 1,000 characters") << QByteArray(1000, 'k') + "\r\n" << 1000;
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char(i * 37 % 256);
        // For the binary row, if the first '\n' sits at offset n and the byte at n-1 is '\r', the
        // expected length is n-1; otherwise it is n.
        QTest::newRow("binary bytes") << binary << int(binary.indexOf('\n') - (binary[binary.indexOf('\n') - 1] == '\r'));
    }

    void oddFilesLoadWithoutHangingOrLoss()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, firstLength);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), content);
        ScriptedDesktop desktop;
        QElapsedTimer timer;
        // Timing starts before the window is built, so the logged time covers loading and showing.
        // The test itself sets no time limit.
        timer.start();
        FormDriver window(FormDriver::HighscoreFile::LeaveAsIs);
        // The first entry is kept whole in memory, however long it is.
        QCOMPARE(HighscoreLines[0].size(), firstLength);
        // The list shows ten lines, whatever number of entries the content holds.
        QCOMPARE(window->Highscore->lines().size(), 10);
        window->Highscore->grab(); // laid out and painted
        // Shown whole up to the memo's limit, cut with an ellipsis beyond it.
        const QString firstShown = window->Highscore->toPlainText().section(QLatin1Char('\n'), 0, 0);
        // The +1 is the single ellipsis character. The 10 MB row always takes that branch; whether
        // the 1,000-character row is cut depends on shownLineLength.
        QCOMPARE(firstShown.size(), firstLength > platform::Memo::shownLineLength
                                        ? platform::Memo::shownLineLength + 1 : qsizetype(firstLength));
        qInfo("loaded and shown in %lld ms", timer.elapsed());
        QVERIFY(desktop.errors.isEmpty());

        // A save keeps the odd entry byte for byte.
        desktop.answerPrompt(QStringLiteral("Nieuw"));
        // With both win counts at zero, the save writes "Nieuw 0" in first place and shifts the
        // loaded entries down.
        window.click(window->Button2);
        const QByteArray saved = folder.read(QStringLiteral("highscores.txt"));
        // The save has updated HighscoreLines, so index 1 is now the former first entry. Matching
        // the file against it, and its size against firstLength, shows that the long or binary
        // entry was written back unchanged.
        QVERIFY(saved.startsWith("Nieuw 0\r\n" + HighscoreLines[1] + "\r\n"));
        QCOMPARE(HighscoreLines[1].size(), firstLength);
    }

    // The three rows are a FIFO with no writer, a link to a device, and a 4 GB file with no line
    // break. message is the expected error; %1 is filled with the path only where it appears.
    // saveReplacesIt tells whether a later save overwrites the file or fails naming it.
    void aListThatIsNoFileOrEndlessIsReportedAndPlayGoesOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1: the file
        QTest::addColumn<bool>("saveReplacesIt");
        const QString notRegular = QStringLiteral("Not a regular file.");
        QTest::newRow("a pipe without a writer") << "pipe" << notRegular << false;
        QTest::newRow("a link to /dev/zero") << "device" << notRegular << false;
        QTest::newRow("4 GB without a line break")
            << "sparse" << "Het bestand \"%1\" is te groot: de eerste 10 regels eindigen niet binnen 32 MB." << true;
    }

    void aListThatIsNoFileOrEndlessIsReportedAndPlayGoesOn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, saveReplacesIt);
        PlayFolder folder;
        ScriptedDesktop desktop;
        // HighscoreLines is shared between tests; clearing it ensures the checks see only what
        // this load leaves.
        HighscoreLines = {};
        const QString path = folder.path(QStringLiteral("highscores.txt"));
        if (kind == QLatin1String("sparse")) {
            QFile big(path);
            // resize extends the new empty file to 4LL << 30 = 4,294,967,296 bytes without writing
            // anything. The added part reads as zero bytes, so the loader finds no line break.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(4LL << 30));
        } else {
            makeSpecialFile(folder, kind, path);
        }
        FormDriver window(FormDriver::HighscoreFile::LeaveAsIs);
        // Exactly one error is reported for the load; the asserts that follow show the game stays
        // playable.
        QCOMPARE(desktop.errors, QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
        QVERIFY(window->Highscore->lines().isEmpty());
        // Clicks alternate marks, X on 5 and then O on 1. board() lists cells 1 to 9 in order,
        // which gives "o...x....".
        window.clickSquares({5, 1});
        QCOMPARE(FormDriver::board(), QStringLiteral("o...x...."));

        // The next save does what it does after any failed load.
        desktop.answerPrompt(QStringLiteral("Eerste"));
        // Start over also prompts for a name and saves before it resets.
        window.click(window->Button3);
        if (saveReplacesIt) {
            QCOMPARE(desktop.errors.size(), 1);
            // The save overwrites the oversized file with a fresh ten-line list holding only the
            // new entry, and adds no second error.
            QCOMPARE(folder.read(QStringLiteral("highscores.txt")), fileWith({"Eerste 0"}));
        } else {
            // The save names what it found in the list's place.
            QCOMPARE(desktop.errors.last(),
                     QStringLiteral("\"%1\": %2").arg(platform::text_file::writtenFile(path), message));
        }
    }

    // With no file, the load reports "File not found." once. The list stays empty instead of
    // showing ten blank lines.
    void aMissingFileIsReportedAndTheListStaysEmpty()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        HighscoreLines = {};
        FormDriver window(FormDriver::HighscoreFile::LeaveAsIs);
        QCOMPARE(desktop.errors, QStringList{QStringLiteral("File not found.")});
        QVERIFY(window->Highscore->lines().isEmpty());

        // The first save writes the new entry and nine empty lines.
        desktop.answerPrompt(QStringLiteral("Eerste"));
        window.click(window->Button2);
        QCOMPARE(folder.read(QStringLiteral("Highscores.txt")), fileWith({"Eerste 0"}));
    }

    // x and o are the win counts put in the two spin edits, and the saved score is the larger of
    // them. So 3 against 5 saves 5, 7 against 2 saves 7, and a tie of 4 saves 4.
    void stoppingSavesTheBetterCountAndEndsTheGame_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("o");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("O ahead") << 3 << 5 << QByteArray("Anna 5");
        QTest::newRow("X ahead") << 7 << 2 << QByteArray("Anna 7");
        QTest::newRow("a tie") << 4 << 4 << QByteArray("Anna 4");
        QTest::newRow("nothing won") << 0 << 0 << QByteArray("Anna 0");
    }

    void stoppingSavesTheBetterCountAndEndsTheGame()
    {
        QFETCH(int, x);
        QFETCH(int, o);
        QFETCH(QByteArray, entry);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        // Setting the counts directly stands in for playing rounds; the saved score comes from
        // these values.
        window->SpinEdit1->setValue(x);
        window->spinedit2->setValue(o);
        desktop.answerPrompt(QStringLiteral("Anna"));

        window.click(window->Button2);

        // One prompt and one recorded termination show that stopping ends the program after the
        // save.
        QCOMPARE(desktop.prompts, QStringList{prompt});
        QCOMPARE(desktop.terminations, 1);
        // The new entry goes first whatever its score, so even "Anna 0" sits above "A 9". Every
        // old line moves down one and "J 0" drops off.
        QCOMPARE(folder.read(QStringLiteral("highscores.txt")),
                 fileWith({entry, "A 9", "B 8", "C 7", "D 6", "E 5", "F 4", "G 3", "H 2", "I 1"}));
    }

    // A cancelled prompt (no value) and an OK with an empty string must both count as no name.
    void stoppingWithoutANameSavesNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancel") << std::optional<QString>();
        QTest::newRow("OK with an empty line") << std::optional<QString>(QString());
    }

    void stoppingWithoutANameSavesNothing()
    {
        QFETCH(std::optional<QString>, answer);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        desktop.answerPrompt(answer);

        window.click(window->Button2);

        // The program still ends although nothing was saved.
        QCOMPARE(desktop.terminations, 1);
        QCOMPARE(folder.read(QStringLiteral("highscores.txt")), tenEntries);
    }

    void startingOverSavesShowsTheNewListAndResetsEverything()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        // X takes 1, 2 and 3 while O takes 4 and 5, so X wins the round and X's count becomes 1.
        window.clickSquares({1, 4, 2, 5, 3}); // X wins
        // Two moves in the next round, X on 1 and O on 5, so the board is not empty when the
        // player starts over.
        window.clickSquares({1, 5});
        // O's count of 2 beats X's 1, so the first save writes "Eerste 2". The second start over
        // sees both counts reset, which gives "Tweede 0".
        window->spinedit2->setValue(2);

        desktop.answerPrompt(QStringLiteral("Eerste"));
        window.click(window->Button3);
        desktop.answerPrompt(QStringLiteral("Tweede"));
        window.click(window->Button3);

        QCOMPARE(desktop.terminations, 0);
        QCOMPARE(HighscoreLines[0], QByteArray("Tweede 0"));
        QCOMPARE(HighscoreLines[1], QByteArray("Eerste 2"));
        // Two new entries in front push "I 1" and "J 0" out of the ten shown lines.
        const QStringList shown = {"Tweede 0", "Eerste 2", "A 9", "B 8", "C 7", "D 6", "E 5", "F 4", "G 3", "H 2"};
        QCOMPARE(window->Highscore->lines(), shown);
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        QCOMPARE(XTurn, "1");
        QCOMPARE(window->Label4->caption(), QStringLiteral("0"));
        QCOMPARE(window->Label5->caption(), QStringLiteral("0"));
        // None of the nine squares is left transparent from the round before.
        for (int cell = 1; cell <= 9; ++cell)
            QVERIFY(!window.square(cell)->transparent());
    }

    void startingOverWithoutANameStartsOverWithoutSaving()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        // X wins with 1, 2 and 3, then places a first X on 7 in the new round, so there is
        // something on the board to reset.
        window.clickSquares({1, 4, 2, 5, 3, 7});
        desktop.answerPrompt(std::nullopt);

        window.click(window->Button3);

        QCOMPARE(desktop.terminations, 0);
        QCOMPARE(folder.read(QStringLiteral("highscores.txt")), tenEntries);
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        // X's count goes back to 0 although X won a round, even though no name was given.
        QCOMPARE(window->SpinEdit1->value(), 0);
        QCOMPARE(window->Label4->caption(), QStringLiteral("0"));
        // The loaded list stays as it was, with ten lines.
        QCOMPARE(window->Highscore->lines().size(), 10);
    }

    void aFailedSaveChangesNothingAndCanBeRepeated()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        window->SpinEdit1->setValue(6);
        window.clickSquares({1, 2});
        const QString file = folder.path(QStringLiteral("highscores.txt"));
        // With only read permission for the owner, each save fails with "File access denied." and
        // leaves the file as it was.
        QFile::setPermissions(file, QFile::ReadOwner);
        // A copy taken so the test can show that failed saves leave the in-memory list untouched
        // too.
        const scores::Entries before = HighscoreLines;

        desktop.answerPrompt(QStringLiteral("Anna"));
        window.click(window->Button2); // stop
        desktop.answerPrompt(QStringLiteral("Anna"));
        window.click(window->Button3); // start over

        const QString denied = QStringLiteral("\"%1\": File access denied.").arg(file);
        // Each failed save reports the file's path; the stop and the start over both failed.
        QCOMPARE(desktop.errors, (QStringList{denied, denied}));
        // The name typed for a failed save is offered again; Cancel still saves nothing.
        QCOMPARE(desktop.prompts, (QStringList{prompt, prompt + QStringLiteral("|Anna")}));
        // Neither command went through: no exit, and "xo......." still holds the two moves.
        QCOMPARE(desktop.terminations, 0);
        QCOMPARE(HighscoreLines, before);
        QCOMPARE(folder.read(QStringLiteral("highscores.txt")), tenEntries);
        QCOMPARE(FormDriver::board(), QStringLiteral("xo......."));
        QCOMPARE(window->SpinEdit1->value(), 6);

        // With write permission back, the third try saves "Anna 6", where 6 is X's count from
        // SpinEdit1.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        desktop.answerPrompt(QStringLiteral("Anna"));
        window.click(window->Button2);
        QCOMPARE(folder.read(QStringLiteral("highscores.txt")),
                 fileWith({"Anna 6", "A 9", "B 8", "C 7", "D 6", "E 5", "F 4", "G 3", "H 2", "I 1"}));
        QCOMPARE(desktop.terminations, 1);
        desktop.answerPrompt(std::nullopt);
        // Cancel here still starts over; the check is only that no name is offered again.
        window.click(window->Button3);
        QCOMPARE(desktop.prompts.last(), prompt); // saved: nothing to offer again
    }

    // held is how many seconds flock keeps the lock. At 1.5 s the save gets the lock and finishes;
    // at 15 s the save gives up first and reports the lock.
    void aSaveWaitingForAnotherProgramsLockKeepsTheWindowPaintingAndIgnoresThePlayer_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("saved");
        QTest::newRow("let go after a second and a half") << QStringLiteral("1.5") << true;
        QTest::newRow("held for good") << QStringLiteral("15") << false;
    }

    void aSaveWaitingForAnotherProgramsLockKeepsTheWindowPaintingAndIgnoresThePlayer()
    {
        QFETCH(QString, held);
        QFETCH(bool, saved);
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        window->SpinEdit1->setValue(4);
        window.clickSquare(1);

        const QString lockFile = folder.path(QStringLiteral("highscores.txt")); // a save locks the list itself
        QProcess holder;
        // flock(1) takes an exclusive lock on the list file and runs sleep for held seconds. The
        // lock is released when that command exits.
        holder.start(QStringLiteral("flock"), {lockFile, QStringLiteral("sleep"), held});
        // Polls until a non-blocking exclusive flock on a fresh descriptor fails. This proves the
        // holder owns the lock before the save starts; without it the save could take the lock
        // first. A failed open counts as not yet taken.
        QVERIFY(QTest::qWaitFor([&] {
            const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY);
            const bool taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0)
                ::close(fd);
            return taken;
        }));

        // Every 50 ms the ticker counts a tick and asks Label1 to repaint. Both only happen while
        // the event loop keeps running during the wait.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            ++ticks;
            window->Label1->update();
        });
        ticker.start(50);
        // Created after the lock is taken, so it counts the paints made during the save's wait.
        PaintCounter paints;
        bool closedWhileWaiting = false;
        // 300 ms into the wait, a square click, a digit key, the Alt+R accelerator and a close are
        // tried. Each must be ignored.
        QTimer::singleShot(300, this, [&] {
            window.clickSquare(5);
            window.pressKey(Qt::Key_9);
            window.pressKey(Qt::Key_R, Qt::AltModifier);
            closedWhileWaiting = window->close(); // the title bar's close button
        });
        desktop.answerPrompt(QStringLiteral("Anna"));
        window.click(window->Button2); // stop: the save waits for the lock
        // The ticker is stopped right after the click returns, so the ticks and paints it saw
        // happened while the save was still in that call.
        ticker.stop();

        // One tick per 50 ms, so at least 20 ticks means about a second of a running event loop.
        // The count is printed on failure.
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QVERIFY(paints.count > 0);
        QVERIFY(!closedWhileWaiting);
        QVERIFY(window->isVisible());
        // Only the X on 1 from before the wait: the click on 5 and the key 9 made no move.
        QCOMPARE(FormDriver::board(), QStringLiteral("x........"));
        if (saved) {
            QVERIFY(desktop.errors.isEmpty());
            // The first eight bytes are the new entry "Anna 4" and its CRLF, with 4 taken from
            // SpinEdit1.
            QCOMPARE(folder.read(QStringLiteral("highscores.txt")).left(8), QByteArray("Anna 4\r\n"));
            QCOMPARE(desktop.terminations, 1);
        } else {
            QCOMPARE(desktop.errors, QStringList{QStringLiteral("Het bestand \"%1\" is vergrendeld door een ander programma.")
                                                     .arg(folder.path(QStringLiteral("highscores.txt")))});
            QCOMPARE(folder.read(QStringLiteral("highscores.txt")), tenEntries);
            QCOMPARE(desktop.terminations, 0);
            desktop.answerPrompt(std::nullopt);
            window.click(window->Button2);
            // The name typed for the save that found the lock held is offered in the next prompt.
            QCOMPARE(desktop.prompts.last(), prompt + QStringLiteral("|Anna"));
        }
        // Ends the holder in case it still sleeps, so the lock is gone before the folder is
        // removed; waitForFinished reaps the process.
        holder.kill();
        holder.waitForFinished();
    }

    void closingTheWindowMidRoundAsksNothingAndSavesNothing()
    {
        PlayFolder folder;
        folder.write(QStringLiteral("highscores.txt"), tenEntries);
        ScriptedDesktop desktop;
        FormDriver window;
        // X wins with 1, 2 and 3, and the move on 9 begins the next round, so the close comes
        // mid-round.
        window.clickSquares({1, 4, 2, 5, 3, 9});

        QVERIFY(window->close());

        QVERIFY(!window->isVisible());
        QVERIFY(desktop.prompts.isEmpty());
        // The one message is the box from the won round; closing adds neither a prompt nor an
        // error.
        QVERIFY(desktop.messages.size() == 1 && desktop.errors.isEmpty());
        QCOMPARE(folder.read(QStringLiteral("highscores.txt")), tenEntries);
    }
};

BKE_TEST_MAIN(TestScoreHandlers)
#include "test_score_handlers.moc"
