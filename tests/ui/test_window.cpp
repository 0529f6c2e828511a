// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's layout, hover colours, clicks on its background,
// activation, keyboard and scrolling, on the real widgets.
#include "music/music_folder.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"

#include <QCursor>
#include "platform/controls/colours.h"
#include "ui/form_layout.h"

#include <QScrollBar>

namespace {

// A point in a gap of the board, between cells 1 and 2.
const QPoint boardGap{96, 40};

// Resolves a layout row to its widget: the variant's member pointer is applied to the given form.
QWidget *controlOf(TForm1 &form, const form_layout::ControlRow &row)
{
    return std::visit([&](auto field) -> QWidget * { return form.*field; }, row.field);
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensWhereItShould()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The game name takes 21 characters and is followed by 18 spaces of padding.
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Boter, kaas en eieren") + QString(18, QLatin1Char(' '))));
        // A title longer than 21 + 18 = 39 characters has text after the padding.
        QVERIFY(window->windowTitle().size() > 21 + 18);
        QCOMPARE(window->pos(), QPoint(25, 103));
        QCOMPARE(window->client()->palette().color(QPalette::Window), platform::colours::clSkyBlue);
        // Button1 holds focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), window->Button1);
    }

    void visibleControlsNeitherOverlapNorLeaveTheExtentAndHiddenOnesNeverShow()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QList<QWidget *> shown;
        for (const form_layout::ControlRow &row : form_layout::controls()) {
            QWidget *control = controlOf(window.form(), row);
            QCOMPARE(control->objectName(), QString::fromLatin1(row.name));
            // Each control is shown exactly when its row says it should be.
            QCOMPARE(control->isVisible(), row.visible);
            // Only rows without a parent are compared for overlap; controls inside a parent are
            // left out of the pairwise check.
            if (row.visible && !row.parent)
                shown.append(control);
        }
        for (QWidget *control : shown) {
            // QRect::contains with a rectangle needs the whole geometry inside 0,0 to 1209,513,
            // not just a corner.
            QVERIFY2(QRect(0, 0, 1209, 513).contains(control->geometry()), qPrintable(control->objectName()));
            for (QWidget *other : shown)
                QVERIFY2(control == other || !control->geometry().intersects(other->geometry()),
                         qPrintable(control->objectName() + " overlaps " + other->objectName()));
        }
    }

    // Also run at QT_SCALE_FACTOR=2 (its own CTest entry).
    void everyLabelShowsItsWholeTextFromItsDesignedCorner()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        int checked = 0;
        for (const form_layout::ControlRow &row : form_layout::controls()) {
            // qobject_cast gives null for anything that is not a platform::Label, so other
            // controls are skipped along with empty captions.
            auto *label = qobject_cast<platform::Label *>(controlOf(window.form(), row));
            if (!label || label->caption().isEmpty())
                continue;
            ++checked;
            const QFontMetrics metrics(label->font());
            // tightBoundingRect is measured from the baseline, so its top is negative. Moving it
            // down by the ascent puts the text's top in the label's own coordinates.
            const QRect ink = metrics.tightBoundingRect(label->caption()).translated(0, metrics.ascent());
            const QString name = label->objectName() + QLatin1String(": ") + label->caption();
            // Intersecting with a large rectangle at the origin drops any ink at negative
            // coordinates, so only overflow to the right or bottom fails.
            QVERIFY2(label->rect().contains(ink.intersected(QRect(0, 0, 10000, 10000))), qPrintable(name));
            // The advance width must also fit, since ink alone can be narrower than the space the
            // text takes.
            QVERIFY2(metrics.horizontalAdvance(label->caption()) <= label->width(), qPrintable(name));
            // Labels keep the designed top-left corner and are at least the designed height.
            QCOMPARE(label->pos(), row.place.topLeft());
            QVERIFY2(label->height() >= row.place.height(), qPrintable(name));
            // Nothing of the text is cut in what is painted either: the
            // bottom row of the label stays free of the text's colour.
            const QImage painted = label->grab().toImage();
            const QColor textColour = label->palette().color(QPalette::WindowText);
            bool inkAtBottom = false;
            for (int x = 0; x < painted.width(); ++x)
                inkAtBottom |= painted.pixelColor(x, painted.height() - 1) == textColour;
            QVERIFY2(!inkAtBottom, qPrintable(name));
        }
        // At least five captioned labels must have been checked, so the loop cannot pass with
        // nothing in it.
        QVERIFY(checked >= 5);
    }

    void aClickOnACellAlwaysReachesItsSquare()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // Four moves first, so taken squares are checked as well as empty ones.
        window.clickSquares({1, 2, 3, 4});
        for (int cell = 1; cell <= 9; ++cell) {
            const QPoint middle = window.square(cell)->geometry().center();
            // childAt at each square's centre must return that square, so no other widget covers
            // it.
            QCOMPARE(window->panel1->childAt(middle), window.square(cell));
        }
    }

    void theTurnPicturesAreCutToTheirControls()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QCOMPARE(window->Image1->picture().size(), QSize(83, 75));
        QCOMPARE(window->Image2->picture().size(), QSize(81, 73));
    }

    void squaresLightUpUnderThePointer()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // Start from a gap so that no square is lit.
        window.moveTo(window->panel1, boardGap);
        for (int cell = 1; cell <= 9; ++cell) {
            window.moveTo(window.square(cell));
            // Odd cells light sky blue and even cells fuchsia: cell 1 blue, cell 2 fuchsia.
            const QColor lit = cell % 2 ? platform::colours::clSkyBlue : platform::colours::clFuchsia;
            for (int other = 1; other <= 9; ++other)
                QCOMPARE(window.square(other)->color(), other == cell ? lit : platform::colours::clGray);
            // A pixel 5,5 inside the lit square in a grab of the whole form must show the colour,
            // so it is painted and not only stored.
            QCOMPARE(window.form().grab().toImage().pixelColor(
                         window.square(cell)->mapTo(&window.form(), QPoint(5, 5))),
                     lit);
        }
        window.moveTo(window->panel1, boardGap);
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(window.square(cell)->color(), platform::colours::clGray);
    }

    void aTakenSquareHidesItsColourUntilTheNextRound()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.clickSquare(4);
        window.moveTo(window->panel1, boardGap);
        // Reference picture with the pointer on the gap and square 4 taken.
        const QImage before = window.form().grab().toImage();

        window.moveTo(window.square(4));
        QCOMPARE(window.square(4)->color(), platform::colours::clFuchsia);
        // color() reports fuchsia, yet the form looks exactly as before, so the taken square
        // paints no hover colour.
        QCOMPARE(window.form().grab().toImage(), before);

        // A new round from the keyboard while the pointer rests on the square.
        window.pressKey(Qt::Key_Return);
        const QPoint inSquare = window.square(4)->mapTo(&window.form(), QPoint(5, 5));
        // After the new round, the square under the pointer paints its fuchsia hover again, and
        // goes gray once the pointer leaves.
        QCOMPARE(window.form().grab().toImage().pixelColor(inSquare), platform::colours::clFuchsia);
        window.moveTo(window->panel1, boardGap);
        QCOMPARE(window.form().grab().toImage().pixelColor(inSquare), platform::colours::clGray);
    }

    // Where a box took the pointer's square away while it was open (a
    // Wayland compositor sends no new enter when it closes), the square
    // under the resting pointer lights again as the box closes.
    void theSquareUnderTheRestingPointerLightsWhenABoxCloses()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // Keys play squares: X on 1 and 2, O on 4 and 5, so key 3 completes X's top row.
        for (Qt::Key digit : {Qt::Key_1, Qt::Key_4, Qt::Key_2, Qt::Key_5})
            window.pressKey(digit);
        // Where the platform says the pointer is (the offscreen platform
        // learns it from here only), and the pointer's way there.
        QCursor::setPos(window.square(9)->mapToGlobal(window.square(9)->rect().center()));
        window.moveTo(window.square(9));
        QCOMPARE(window.square(9)->color(), platform::colours::clSkyBlue);
        // While the win box is open, a Leave event is sent to square 9, so its hover is lost as
        // the box opens.
        desktop.whileMessageOpen = [&](const QString &) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(window.square(9), &leave);
        };

        window.pressKey(Qt::Key_3); // Mickey wins; the box closes by its key

        QCOMPARE(desktop.messages.size(), 1);
        // Square 9 is lit again once the box closes, and no other square is.
        QCOMPARE(window.square(9)->color(), platform::colours::clSkyBlue);
        for (int other = 1; other <= 8; ++other)
            QCOMPARE(window.square(other)->color(), platform::colours::clGray);
    }

    // beeps is the expected count. Where the press lands decides: background then label gives one
    // beep, label then background none. A double click gives one beep, not two.
    void aClickOnTheBareBackgroundBeeps_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("beeps");
        QTest::newRow("background") << "background" << 1;
        QTest::newRow("title label") << "Label1" << 0;
        QTest::newRow("score label") << "Label4" << 0;
        QTest::newRow("visible turn picture") << "Image2" << 0;
        QTest::newRow("hidden turn picture") << "hidden Image2" << 1;
        QTest::newRow("a gap of the board") << "panel1" << 0;
        QTest::newRow("divider") << "Panel2" << 0;
        QTest::newRow("music list") << "mp3list" << 0;
        QTest::newRow("high-score list") << "Highscore" << 0;
        QTest::newRow("player bar") << "MP3Player" << 0;
        QTest::newRow("double click on the background") << "double" << 1;
        QTest::newRow("released over a control") << "release on label" << 1;
        QTest::newRow("pressed on a label, released on the background") << "press on label" << 0;
    }

    void aClickOnTheBareBackgroundBeeps()
    {
        QFETCH(QString, where);
        QFETCH(int, beeps);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QWidget *client = window->client();
        // A point of the client area that this test treats as bare background.
        const QPoint background(600, 470);
        QWindow *handle = window->windowHandle();
        if (where == QLatin1String("background")) {
            window.click(client, background);
        } else if (where == QLatin1String("double")) {
            window.doubleClick(client, background);
        } else if (where == QLatin1String("hidden Image2")) {
            window.clickSquare(5);
            // After X's move Image2 is hidden, so a click where it sits reaches the background.
            QVERIFY(!window->Image2->isVisible());
            window.click(client, window->Image2->geometry().center());
        } else if (where == QLatin1String("release on label")) {
            // Events go to the window handle, so points are mapped into form coordinates.
            QTest::mousePress(handle, Qt::LeftButton, {}, client->mapTo(&window.form(), background));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, window->Label1->mapTo(&window.form(), QPoint(5, 5)));
        } else if (where == QLatin1String("press on label")) {
            QTest::mousePress(handle, Qt::LeftButton, {}, window->Label1->mapTo(&window.form(), QPoint(5, 5)));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, client->mapTo(&window.form(), background));
        } else {
            auto *control = window->findChild<QWidget *>(where);
            QVERIFY(control);
            // panel1 is clicked at boardGap so that no square takes the click.
            window.click(control, where == QLatin1String("panel1") ? boardGap : QPoint(-1, -1));
        }
        QCOMPARE(desktop.beeps, beeps);
    }

    void theHighScoresAreLoadedOnceWhenTheWindowFirstBecomesActive()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window(FormDriver::HighscoreFile::LeaveAsIs);
        // The first activation loads the list and reports the missing file.
        QCOMPARE(desktop.errors, QStringList{QStringLiteral("File not found.")});

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The file appears only after the first load. Activating again, minimising and restoring
        // must not load it, so there is still one error and the list stays empty.
        folder.write(QStringLiteral("highscores.txt"), "Anna 3\r\n");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        window->showMinimized();
        window->showNormal();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));

        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(window->Highscore->lines().isEmpty());
    }

    void theWindowScrollsWhenItIsSmallerThanItsControls()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QVERIFY(!window->horizontalScrollBar()->isVisible());
        QVERIFY(!window->verticalScrollBar()->isVisible());

        window->resize(600, 300);
        // QTRY waits for the resize to be laid out before the scroll bars are checked.
        QTRY_VERIFY(window->horizontalScrollBar()->isVisible());
        QVERIFY(window->verticalScrollBar()->isVisible());
        // After the resize, Label1 and Highscore are checked at fixed positions.
        QCOMPARE(window->Label1->pos(), QPoint(360, 80));
        QCOMPARE(window->Highscore->geometry(), QRect(1008, 136, 201, 273));
    }

    void tabVisitsTheControlsInOrder()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The seven stops of the controls, then the board (one stop), the
        // computer's box and its level, then round again.
        const QList<QWidget *> order = {window->Button2, window->Button3, window->MP3Player,
                                        window->mp3list, window->btnOpenFolder, window->Highscore,
                                        window->Square1, window->chkComputer, window->cmbLevel,
                                        window->Button1};
        // Ten Tabs go round from Button1 back to Button1, with the whole board as one stop.
        for (QWidget *next : order) {
            window.pressKey(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Focus ends on Button1, the last entry, so Backtab starts at size() - 2, which is
        // cmbLevel, and walks back to Button2.
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            window.pressKey(Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void anAcceleratorLetterAloneClicksItsButtonFromAButton()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QDir().mkdir(folder.path(QStringLiteral("muziek")));
        folder.copyAsset(QStringLiteral("muziek/boterbloem.MP3"), QStringLiteral("muziek/boterbloem.MP3"));
        // MusicFolder is shared state; it is pointed at a temporary folder holding one MP3 and set
        // back at the end.
        const QString savedFolder = MusicFolder;
        MusicFolder = folder.path(QStringLiteral("muziek/"));

        // With focus on a button, the letter alone fills the music list from that folder.
        window.pressKey(Qt::Key_V);
        QCOMPARE(window->mp3list->items(), QStringList{QStringLiteral("boterbloem.MP3")});

        desktop.answerPrompt(std::nullopt);
        window.pressKey(Qt::Key_H);
        QCOMPARE(desktop.prompts.size(), 1);

        // In the list a letter is the list's own.
        window->mp3list->setFocus();
        // In the list the letter is handled by the list itself, so no prompt opens.
        window.pressKey(Qt::Key_S);
        QCOMPARE(desktop.prompts.size(), 1);

        window->Button3->setFocus();
        desktop.answerPrompt(std::nullopt);
        // From Button3 the letter S stops: one more prompt, and after Cancel the program still
        // ends.
        window.pressKey(Qt::Key_S);
        QCOMPARE(desktop.prompts.size(), 2);
        QCOMPARE(desktop.terminations, 1);
        MusicFolder = savedFolder;
    }
};

BKE_TEST_MAIN(TestWindow)
#include "test_window.moc"
