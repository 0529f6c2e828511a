// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves on the real window: dispatch, turns, turn pictures, the new
// round, the digit keys and what a picture that cannot be loaded does to a
// move.
#include "platform/pictures/jpeg_picture.h"
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/special_files.h"
#include "support/test_main.h"

#include <QDir>

// Each test builds a play folder, then a scripted desktop, then the window, so the pictures and
// the desktop exist before the window starts. They are destroyed in the reverse order.
class TestBoardHandlers : public QObject {
    Q_OBJECT

private:
    // Decodes a picture file at 81 by 81, so a cell's picture can be compared with what loading
    // that file gives.
    static QImage decoded(const QString &file)
    {
        return platform::jpeg::loadTopLeft(file, QSize(81, 81));
    }

private slots:
    void clicksAlternateBetweenXAndO_data()
    {
        // Each row has the squares clicked in order, the board expected after them, and whether X
        // moves next.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("xToMove");

        QTest::newRow("the first click is X's") << QList<int>{5} << "....x...." << false;
        // X takes square 5 and O takes square 1, so the board reads "o...x...." and X moves again.
        QTest::newRow("O follows") << QList<int>{5, 1} << "o...x...." << true;
        QTest::newRow("a taken square keeps the turn") << QList<int>{5, 5} << "....x...." << false;
        // Clicks on squares already taken change neither the board nor the turn.
        QTest::newRow("O cannot take X's square") << QList<int>{5, 1, 1, 5} << "o...x...." << true;
        QTest::newRow("four moves") << QList<int>{1, 2, 9, 8} << "xo.....ox" << true;
    }

    void clicksAlternateBetweenXAndO()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, board);
        QFETCH(bool, xToMove);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;

        for (int cell : clicks)
            window.clickSquare(cell);

        QCOMPARE(FormDriver::board(), board);
        // XTurn and OTurn hold "1" or "0", and exactly one of them is "1".
        QCOMPARE(XTurn, xToMove ? "1" : "0");
        QCOMPARE(OTurn, xToMove ? "0" : "1");
        // A played square turns transparent, and only a played one does; the board string shows
        // which squares those are.
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(window.square(cell)->transparent(), board[cell - 1] != QLatin1Char('.'));
        QVERIFY(desktop.errors.isEmpty());
        QVERIFY(desktop.messages.isEmpty());
    }

    void theDigitKeysClickTheSquaresInReadingOrder_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Each row has the digits pressed, the modifiers held for every press, and the board
        // expected after them.
        QTest::addColumn<QString>("board");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("1 on the main row") << QList<int>{1} << none << "x........";
        QTest::newRow("3 is top right") << QList<int>{3} << none << "..x......";
        QTest::newRow("7 is bottom left, 9 bottom right") << QList<int>{7, 9} << none << "......x.o";
        // X takes 5, O takes 1 and X takes 9, so the board reads "o...x...x".
        QTest::newRow("on the keypad") << QList<int>{5, 1, 9} << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                       << "o...x...x";
        QTest::newRow("shifted keypad, Num Lock off")
            << QList<int>{4} << (Qt::KeypadModifier | Qt::ShiftModifier) << "...x.....";
        QTest::newRow("shifted main row, as some layouts are")
            << QList<int>{6} << Qt::KeyboardModifiers(Qt::ShiftModifier) << ".....x...";
        // With Ctrl held, a digit plays nothing.
        QTest::newRow("not with Ctrl") << QList<int>{1} << Qt::KeyboardModifiers(Qt::ControlModifier) << ".........";
        QTest::newRow("a taken square does what a click there does")
            << QList<int>{5, 5, 2} << Qt::KeyboardModifiers(Qt::KeypadModifier) << ".o..x....";
    }

    void theDigitKeysClickTheSquaresInReadingOrder()
    {
        QFETCH(QList<int>, keys);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, board);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;

        // Key_1 to Key_9 follow Key_0 in order, so adding the digit gives its key.
        for (int digit : keys)
            window.pressKey(Qt::Key(Qt::Key_0 + digit), modifiers);

        QCOMPARE(FormDriver::board(), board);
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(window.square(cell)->transparent(), board[cell - 1] != QLatin1Char('.'));
        QVERIFY(desktop.errors.isEmpty());
    }

    void theDigitKeysWorkWhereverTheFocusIsButInTheMusicList_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("board");

        QTest::newRow("a command button") << "Button3" << "x........";
        QTest::newRow("the music button") << "btnOpenFolder" << "x........";
        QTest::newRow("the player bar") << "MP3Player" << "x........";
        QTest::newRow("the high-score list") << "Highscore" << "x........";
        QTest::newRow("nothing") << "" << "x........";
        QTest::newRow("the music list keeps its keys") << "mp3list" << ".........";
    }

    void theDigitKeysWorkWhereverTheFocusIsButInTheMusicList()
    {
        QFETCH(QString, focus);
        QFETCH(QString, board);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // An empty name clears whatever holds the focus, so the key reaches a window with nothing
        // focused.
        if (focus.isEmpty())
            QApplication::focusWidget()->clearFocus();
        else
            window->findChild<QWidget *>(focus)->setFocus();

        window.pressKey(Qt::Key_1);
        // 0 stands for no square, so it must leave the board as the 1 left it.
        window.pressKey(Qt::Key_0); // no square

        QCOMPARE(FormDriver::board(), board);
    }

    void theTurnPicturesShowThePlayerToMove_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("xPictureShown");
        QTest::addColumn<bool>("oPictureShown");

        // Before any move, both turn pictures are visible.
        QTest::newRow("at the start both") << QList<int>{} << true << true;
        QTest::newRow("after X's move O's") << QList<int>{1} << false << true;
        QTest::newRow("after X's move on cell 7 O's too") << QList<int>{7} << false << true;
        QTest::newRow("after O's move X's") << QList<int>{7, 3} << true << false;
    }

    void theTurnPicturesShowThePlayerToMove()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, xPictureShown);
        QFETCH(bool, oPictureShown);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;

        for (int cell : clicks)
            window.clickSquare(cell);

        // In these rows Image2 follows X's turn and Image1 follows O's.
        QCOMPARE(window->Image2->isVisible(), xPictureShown);
        QCOMPARE(window->Image1->isVisible(), oPictureShown);
    }

    void aMoveShowsThePlayersPictureThroughTheSquare()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;

        window.clickSquare(5);

        // The cell holds exactly the decoded x.jpg.
        QCOMPARE(window.cellPicture(5)->picture(), decoded(QStringLiteral("x.jpg")));
        const QImage shown = window.form().grab().toImage();
        // Point 40,40 inside square 5 is mapped into the form's grab, which shows the cell's
        // picture through the transparent square.
        const QPoint middle = window.square(5)->mapTo(&window.form(), QPoint(40, 40));
        // The middle of the X is drawn in red, where the free square was grey.
        QCOMPARE(shown.pixelColor(middle).red() > 150 && shown.pixelColor(middle).green() < 100, true);
    }

    void aNewRoundClearsTheBoardAndKeepsTheCounts()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.clickSquares({1, 5, 7});
        // The value set before the new round must survive it, and Label4 must show it.
        window->SpinEdit1->setValue(3);

        // Button1 starts the new round.
        window.click(window->Button1);

        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        QCOMPARE(XTurn, "1");
        QCOMPARE(OTurn, "0");
        for (int cell = 1; cell <= 9; ++cell)
            QVERIFY(!window.square(cell)->transparent());
        QVERIFY(window->Image1->isVisible());
        QVERIFY(window->Image2->isVisible());
        QCOMPARE(window->SpinEdit1->value(), 3);
        QCOMPARE(window->Label4->caption(), QStringLiteral("3"));

        // After the new round X moves first again, and the board takes the move.
        window.clickSquare(9);
        QCOMPARE(FormDriver::board(), QStringLiteral("........x"));
    }

    void aLeftOverPictureNeverShowsInTheNextRound()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.clickSquare(1); // X's picture on cell 1
        window.click(window->Button1);
        // The new round leaves X's picture loaded in cell 1, but the square is no longer
        // transparent, so the picture is hidden.
        QCOMPARE(window.cellPicture(1)->picture(), decoded(QStringLiteral("x.jpg")));
        QVERIFY(!window.square(1)->transparent());

        // X takes 5, and then O's move on cell 1 must replace the leftover picture.
        window.clickSquares({5, 1}); // now O's move on cell 1

        QCOMPARE(window.cellPicture(1)->picture(), decoded(QStringLiteral("o.jpg")));
        QVERIFY(window.square(1)->transparent());
    }

    void enterRightAfterTheStartStartsANewRound()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.clickSquare(2);
        // After a click the focus is on Button1, so Return presses it.
        QCOMPARE(QApplication::focusWidget(), window->Button1);

        window.pressKey(Qt::Key_Return);
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));

        window.clickSquare(2);
        window.pressKey(Qt::Key_R, Qt::AltModifier); // an accelerator clicks after a short flash
        QTRY_COMPARE(FormDriver::board(), QStringLiteral("........."));
    }

    void aPictureThatCannotBeLoadedLeavesTheMoveUndone_data()
    {
        // The special contents are "<zero>" for a file of zero bytes, kept apart from the empty
        // array that means no file, and "<pipe>", "<socket>" and "<device>", which makeSpecialFile
        // creates.
        QTest::addColumn<QByteArray>("content"); // empty: no file; "<dir>": a folder
        QTest::addColumn<QString>("message");

        // "%1" in a message is replaced by the full path of x.jpg when the messages are compared.
        const QString missing = QStringLiteral("Cannot open file \"%1\". No such file or directory.");
        const QString folder = QStringLiteral("Cannot open file \"%1\". Is a directory.");
        QFile png(assetPath(QStringLiteral("pictures/icon.png")));
        png.open(QIODevice::ReadOnly);

        QTest::newRow("missing") << QByteArray() << missing;
        QTest::newRow("a folder") << QByteArray("<dir>") << folder;
        QTest::newRow("zero bytes") << QByteArray("<zero>") << QStringLiteral("JPEG error #42.");
        QTest::newRow("a text file") << QByteArray("just some text\n") << QStringLiteral("JPEG error #53.");
        QTest::newRow("a PNG picture") << png.readAll() << QStringLiteral("JPEG error #53.");
        const QString notRegular = QStringLiteral("Cannot open file \"%1\". Not a regular file.");
        QTest::newRow("a pipe without a writer") << QByteArray("<pipe>") << notRegular;
        QTest::newRow("a socket") << QByteArray("<socket>") << notRegular;
        QTest::newRow("a link to a character device") << QByteArray("<device>") << notRegular;
    }

    void aPictureThatCannotBeLoadedLeavesTheMoveUndone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The default x.jpg goes first, so each row builds its own file under that name.
        folder.remove(QStringLiteral("x.jpg"));
        if (content == "<dir>")
            QDir(folder.path()).mkdir(QStringLiteral("x.jpg"));
        else if (content == "<zero>")
            folder.write(QStringLiteral("x.jpg"), QByteArray());
        else if (content.startsWith('<'))
            makeSpecialFile(folder, QString::fromLatin1(content.mid(1, content.size() - 2)), folder.path(QStringLiteral("x.jpg")));
        else if (!content.isEmpty())
            folder.write(QStringLiteral("x.jpg"), content);

        window.clickSquare(4);

        // Exactly one error is shown, with the file's full path filled in wherever the message has
        // "%1".
        QCOMPARE(desktop.errors, QStringList{message.contains(QLatin1String("%1"))
                                                 ? message.arg(folder.path(QStringLiteral("x.jpg")))
                                                 : message});
        // The failed move leaves everything as it was before: the board is empty, X still moves,
        // the square is opaque, the cell has no picture and both turn pictures show.
        QCOMPARE(FormDriver::board(), QStringLiteral("........."));
        QCOMPARE(XTurn, "1");
        QVERIFY(!window.square(4)->transparent());
        QVERIFY(window.cellPicture(4)->picture().isNull());
        QVERIFY(window->Image1->isVisible());
        QVERIFY(window->Image2->isVisible());

        // With the picture back, the same square takes X's move.
        QDir(folder.path()).rmdir(QStringLiteral("x.jpg"));
        // copyAsset removes whatever holds the name first, so the pipe, socket or link is replaced
        // too.
        folder.copyAsset(QStringLiteral("pictures/x.jpg"), QStringLiteral("x.jpg"));
        window.clickSquare(4);
        QCOMPARE(FormDriver::board(), QStringLiteral("...x....."));
        QCOMPARE(OTurn, "1");
        // The second move adds no error to the single one recorded before.
        QCOMPARE(desktop.errors.size(), 1);
    }

    // X's failed move on square 1 leaves it free. X then takes 5, so square 1 goes to O, and X
    // moves next.
    void aFailedMoveGivesTheSquareToWhoeverMovesNext()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        folder.remove(QStringLiteral("x.jpg"));
        window.clickSquare(1); // X's move fails
        folder.copyAsset(QStringLiteral("pictures/x.jpg"), QStringLiteral("x.jpg"));
        window.clickSquare(5); // X moves elsewhere; O to move

        window.clickSquare(1);

        QCOMPARE(FormDriver::board(), QStringLiteral("o...x...."));
        QCOMPARE(XTurn, "1");
    }

    void aFailedOMoveKeepsOToMove()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        window.clickSquare(5);
        // X has already moved, so the bad o.jpg makes O's move fail.
        folder.write(QStringLiteral("o.jpg"), "not a picture");

        window.clickSquare(1);

        QCOMPARE(desktop.errors, QStringList{QStringLiteral("JPEG error #53.")});
        QCOMPARE(FormDriver::board(), QStringLiteral("....x...."));
        // O keeps the turn, so only O's turn picture (Image1) stays visible.
        QCOMPARE(OTurn, "1");
        QVERIFY(window->Image1->isVisible());
        QVERIFY(!window->Image2->isVisible());
    }
};

// BKE_TEST_MAIN writes main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
BKE_TEST_MAIN(TestBoardHandlers)
#include "test_board_handlers.moc"
