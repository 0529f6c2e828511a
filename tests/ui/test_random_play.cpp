// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random sequence of real mouse and key events on the whole window
// (squares, digits, buttons, accelerators, the music list and player bar,
// the background, the computer's box), with the boxes answered by script,
// checked after every step against a plain model of the rules: the board,
// the turn, the counts, the high-score list and the messages.
//
// The seed is printed; BKE_RANDOM_SEED and BKE_RANDOM_STEPS replay a run or
// make it longer, e.g.
//   BKE_RANDOM_SEED=7 BKE_RANDOM_STEPS=20000 QT_QPA_PLATFORM=offscreen tests/test_random_play
#include "music/music_folder.h"
#include "scores/highscore_file.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

#include <QDir>
#include <QRandomGenerator>

#include <array>

namespace {

constexpr quint32 defaultSeed = 20261216;
constexpr int defaultSteps = 1000;
constexpr int computerReplyTimeoutMs = 5000;

const QString mickeyWins = QStringLiteral("Het spelletje is afgelopen, Mickey Wint.");
const QString donaldWins = QStringLiteral("Het spelletje is afgelopen, Donald Wint.");
const QString nobodyWins = QStringLiteral("Het spelletje is afgelopen, niemand heeft gewonnen.");

const std::array<std::array<int, 3>, 8> lines = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                                  {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

// The rules as a player knows them, written apart from the program's.
struct Model {
    QString board = QStringLiteral(".........");
    bool xToMove = true;
    int xWins = 0;
    int oWins = 0;
    bool computer = false;
    scores::Entries list;
    QStringList messages;

    bool hasLine(QChar mark) const
    {
        for (const auto &line : lines)
            if (board[line[0] - 1] == mark && board[line[1] - 1] == mark && board[line[2] - 1] == mark)
                return true;
        return false;
    }
    void newRound()
    {
        board = QStringLiteral(".........");
        xToMove = true;
    }
    void move(int cell)
    {
        if (board[cell - 1] != QLatin1Char('.'))
            return;
        board[cell - 1] = xToMove ? QLatin1Char('x') : QLatin1Char('o');
        xToMove = !xToMove;
        const bool x = hasLine(QLatin1Char('x')), o = hasLine(QLatin1Char('o'));
        if (x) {
            ++xWins;
            messages << mickeyWins;
        }
        if (o) {
            ++oWins;
            messages << donaldWins;
        }
        if (x || o) {
            newRound();
        } else if (!board.contains(QLatin1Char('.'))) {
            messages << nobodyWins;
            newRound();
        }
    }
    void save(const QString &name)
    {
        if (name.isEmpty())
            return;
        const int score = computer ? xWins : std::max(xWins, oWins);
        for (int i = scores::entryCount - 1; i > 0; --i)
            list[size_t(i)] = list[size_t(i - 1)];
        list[0] = name.toLocal8Bit() + ' ' + QByteArray::number(score);
    }
};

quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("BKE_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : defaultSeed;
}

int stepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariable("BKE_RANDOM_STEPS").toInt(&ok);
    return ok && steps > 0 ? steps : defaultSteps;
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private:
    QRandomGenerator random_;
    Model model_;
    ScriptedDesktop *desktop_ = nullptr;
    FormDriver *window_ = nullptr;
    QString trail_;

    int pick(int count) { return int(random_.bounded(count)); }
    TForm1 &form() { return window_->form(); }

    QString randomName()
    {
        static const QStringList names = {"Anna", "Bram", "", "Cor de Winnaar", "Éva", QString(255, 'n')};
        return names[pick(int(names.size()))];
    }

    // Waits for the computer's move, if it is due, and puts it in the model:
    // the new O, or, where the round ended, the outcome it must have had.
    void letTheComputerMove()
    {
        if (!model_.computer || model_.xToMove)
            return;
        const QString before = model_.board;
        QVERIFY(QTest::qWaitFor([&] { return !form().computerIsThinking(); }, computerReplyTimeoutMs));
        const QString now = FormDriver::board();
        int cell = 0;
        for (int c = 1; c <= 9 && !cell; ++c)
            if (before[c - 1] == QLatin1Char('.') && now[c - 1] == QLatin1Char('o'))
                cell = c;
        if (!cell) { // the move ended the round: any move that ends it has the same outcome
            for (int c = 1; c <= 9 && !cell; ++c) {
                Model trial = model_;
                trial.move(c);
                if (before[c - 1] == QLatin1Char('.') && trial.board == QLatin1String("........."))
                    cell = c;
            }
        }
        QVERIFY2(cell, qPrintable(QStringLiteral("no computer move explains %1 -> %2").arg(before, now)));
        model_.move(cell);
    }

    void step()
    {
        switch (pick(20)) {
        case 0: case 1: case 2: case 3: case 4: { // a square by mouse
            const int cell = pick(9) + 1;
            trail_ += QStringLiteral(" click%1").arg(cell);
            window_->clickSquare(cell);
            model_.move(cell);
            letTheComputerMove();
            break;
        }
        case 5: case 6: case 7: { // a digit, main row or keypad
            const int cell = pick(9) + 1;
            const bool listHasFocus = QApplication::focusWidget() == form().mp3list;
            trail_ += QStringLiteral(" key%1").arg(cell);
            window_->pressKey(Qt::Key(Qt::Key_0 + cell), pick(2) ? Qt::KeypadModifier : Qt::NoModifier);
            if (!listHasFocus) {
                model_.move(cell);
                letTheComputerMove();
            }
            break;
        }
        case 8: // Ronde opnieuw spelen
            trail_ += QStringLiteral(" again");
            if (pick(2)) {
                window_->click(form().Button1);
            } else {
                window_->pressKey(Qt::Key_R, Qt::AltModifier);
                // The accelerator clicks when its short flash is over.
                QTRY_VERIFY(!form().Button1->isDown());
            }
            model_.newRound();
            break;
        case 9: { // Helemaal opnieuw beginnen, with a name or without
            const QString name = pick(4) ? randomName() : QString(); // none: Cancel
            trail_ += QStringLiteral(" restart(%1)").arg(name.left(8));
            desktop_->answerPrompt(name.isEmpty() ? std::nullopt : std::optional<QString>(name));
            window_->click(form().Button3);
            model_.save(name);
            model_.newRound();
            model_.xWins = model_.oWins = 0;
            break;
        }
        case 10: { // Stoppen met het spel (the scripted desktop keeps the window)
            const QString name = randomName();
            trail_ += QStringLiteral(" stop(%1)").arg(name.left(8));
            desktop_->answerPrompt(name);
            window_->click(form().Button2);
            model_.save(name);
            break;
        }
        case 11: // the bare background
            trail_ += QStringLiteral(" background");
            window_->click(form().client(), QPoint(1100, 480));
            break;
        case 12: // the music list: list it, pick a name
            trail_ += QStringLiteral(" music");
            window_->click(form().btnOpenFolder);
            if (form().mp3list->count() > 0)
                window_->click(form().mp3list->viewport(),
                               form().mp3list->visualItemRect(form().mp3list->item(pick(form().mp3list->count()))).center());
            break;
        case 13: { // the player bar
            const auto button = platform::MediaPlayerBar::ButtonKind(pick(3));
            trail_ += QStringLiteral(" bar%1").arg(int(button));
            window_->click(form().MP3Player, form().MP3Player->buttonRect(button).center());
            break;
        }
        case 14: // the focus moves
            trail_ += QStringLiteral(" tab");
            window_->pressKey(pick(2) ? Qt::Key_Tab : Qt::Key_Backtab);
            break;
        case 15: // arrow keys, wherever the focus is
            trail_ += QStringLiteral(" arrow");
            window_->pressKey(pick(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        case 16: // the mouse passes over the board
            trail_ += QStringLiteral(" hover");
            window_->moveTo(window_->square(pick(9) + 1));
            break;
        case 17: // the computer's box
            if (pick(3))
                break;
            trail_ += QStringLiteral(" computer");
            window_->click(form().chkComputer);
            model_.computer = !model_.computer;
            letTheComputerMove();
            break;
        default: // a double click on a square counts once
            {
                const int cell = pick(9) + 1;
                trail_ += QStringLiteral(" double%1").arg(cell);
                window_->doubleClick(window_->square(cell));
                model_.move(cell);
                letTheComputerMove();
            }
            break;
        }
    }

    void compare(int stepNumber)
    {
        const QByteArray where = QStringLiteral("step %1:%2").arg(stepNumber).arg(trail_.right(300)).toLocal8Bit();
        QVERIFY2(FormDriver::board() == model_.board, where + " board " + FormDriver::board().toLocal8Bit());
        QVERIFY2((XTurn == "1") == model_.xToMove, where + " turn");
        QVERIFY2(form().SpinEdit1->value() == model_.xWins && form().spinedit2->value() == model_.oWins,
                 where + " counts");
        QVERIFY2(form().Label4->caption() == QString::number(model_.xWins)
                     && form().Label5->caption() == QString::number(model_.oWins),
                 where + " count labels");
        QVERIFY2(HighscoreLines == model_.list, where + " high-score list");
        QVERIFY2(desktop_->messages == model_.messages, where + " messages");
        QVERIFY2(desktop_->errors.isEmpty(), where + " error " + desktop_->errors.join('|').toLocal8Bit());
        QVERIFY2(form().isVisible(), where);
    }

private slots:
    void theWindowKeepsToTheRulesUnderARandomStreamOfEvents()
    {
        const quint32 seed = seedFromEnvironment();
        const int steps = stepsFromEnvironment();
        qInfo("seed %u, %d steps (BKE_RANDOM_SEED and BKE_RANDOM_STEPS replay or lengthen the run)", seed, steps);
        random_.seed(seed);

        PlayFolder folder;
        ScriptedDesktop desktop;
        QDir().mkdir(folder.path(QStringLiteral("muziek")));
        for (const char *tune : {"boterbloem.MP3", "eieren-polka.mp3"})
            folder.copyAsset(QStringLiteral("muziek/") + QLatin1String(tune), QStringLiteral("muziek/") + QLatin1String(tune));
        const QString savedFolder = MusicFolder;
        MusicFolder = folder.path(QStringLiteral("muziek/"));
        HighscoreLines = {};
        {
            FormDriver window;
            window->setComputerPauseRange(1, 5); // the pause itself has its own test
            desktop_ = &desktop;
            window_ = &window;
            for (int i = 0; i < steps; ++i) {
                step();
                if (!QTest::currentTestFailed())
                    compare(i);
                if (QTest::currentTestFailed()) {
                    qWarning("step %d failed; replay with BKE_RANDOM_SEED=%u BKE_RANDOM_STEPS=%d", i, seed, i + 1);
                    break;
                }
            }
            window_ = nullptr;
        }
        MusicFolder = savedFolder;
        // What the list shows on disk is what the model saved.
        QCOMPARE(scores::readHighscoreFile(), model_.list);
    }
};

BKE_TEST_MAIN(TestRandomPlay)
#include "test_random_play.moc"
