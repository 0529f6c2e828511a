// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the window, read through Qt's
// accessibility interfaces.
#include "support/form_driver.h"
#include "support/play_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_main.h"
#include "ui/form_layout.h"

#include <QAccessible>

namespace {

// Each check needs an interface. qFatal stops the whole run and names the control, instead of a
// null pointer being used later.
QAccessibleInterface *of(QObject *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return face;
}

QString nameOf(QObject *control) { return of(control)->text(QAccessible::Name); }

// Collects the Value text of squares 1 to 9 in board order, for example "leeg" for each empty
// square.
QStringList squareValues(FormDriver &window)
{
    QStringList values;
    for (int cell = 1; cell <= 9; ++cell)
        values << of(window.square(cell))->text(QAccessible::Value);
    return values;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        for (const form_layout::ControlRow &row : form_layout::controls()) {
            // row.field is a variant of member pointers into the form. visit applies whichever one
            // it holds to this window's form to reach the widget.
            QWidget *control = std::visit([&](auto field) -> QWidget * { return window.form().*field; }, row.field);
            // trimmed makes a name of only spaces fail too; row.name identifies the failing
            // control.
            QVERIFY2(!nameOf(control).trimmed().isEmpty(), row.name);
        }
        QCOMPARE(nameOf(window->Button1), QStringLiteral("Ronde opnieuw spelen"));
        QCOMPARE(nameOf(window->chkComputer), QStringLiteral("Donald is de computer"));
        QCOMPARE(of(window->chkComputer)->role(), QAccessible::CheckBox);
    }

    void theSquaresSayTheirNumberAndMark()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // The content is part of the name: readers read names, and Qt's
        // bridge passes no value of a button on.
        for (int cell = 1; cell <= 9; ++cell) {
            // Before any move, every square's name is its number followed by "leeg".
            QCOMPARE(nameOf(window.square(cell)), QStringLiteral("Vak %1, leeg").arg(cell));
            QCOMPARE(of(window.square(cell))->role(), QAccessible::Button);
            // Focusable so a keyboard user can reach each square.
            QVERIFY(of(window.square(cell))->state().focusable);
        }
        QCOMPARE(squareValues(window), QStringList(9, QStringLiteral("leeg")));

        // Marks alternate: X on 1, O on 9, X on 5.
        window.clickSquares({1, 9, 5});
        QCOMPARE(squareValues(window), (QStringList{"X", "leeg", "leeg", "leeg", "X", "leeg", "leeg", "leeg", "O"}));
        QCOMPARE(nameOf(window.square(9)), QStringLiteral("Vak 9, O"));
        QCOMPARE(nameOf(window.square(5)), QStringLiteral("Vak 5, X"));
        window.pressKey(Qt::Key_R, Qt::AltModifier); // an accelerator clicks after a short flash
        QTRY_COMPARE(squareValues(window), QStringList(9, QStringLiteral("leeg")));
    }

    void theShownTurnPictureSaysWhoseTurnItIs()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        // Lists the names of the pictures not reported invisible, Image2 first. Exactly one name
        // is expected at any time.
        const auto shownTurn = [&] {
            QStringList shown;
            for (QWidget *picture : {static_cast<QWidget *>(window->Image2), static_cast<QWidget *>(window->Image1)})
                if (!of(picture)->state().invisible)
                    shown << nameOf(picture);
            return shown;
        };
        // At a round's start both pictures show on screen, but X opens.
        const QString mickey = QStringLiteral("Mickey is aan de beurt");
        const QString donald = QStringLiteral("Donald is aan de beurt");
        QVERIFY(window->Image1->isVisible() && window->Image2->isVisible());
        QCOMPARE(shownTurn(), QStringList{mickey});
        // The square's Description carries the same turn text, so a reader on the board hears
        // whose turn it is.
        QCOMPARE(of(window.square(5))->text(QAccessible::Description), mickey);
        window.clickSquare(1);
        QCOMPARE(shownTurn(), QStringList{donald});
        QCOMPARE(of(window.square(5))->text(QAccessible::Description), donald);
        window.clickSquare(2);
        QCOMPARE(shownTurn(), QStringList{mickey});
        window.pressKey(Qt::Key_R, Qt::AltModifier);
        // After the reset both pictures show again, yet only Mickey's is reported.
        QTRY_VERIFY(window->Image1->isVisible() && window->Image2->isVisible());
        QCOMPARE(shownTurn(), QStringList{mickey});
    }

    void aSquaresPressActionPlaysIt()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QAccessibleActionInterface *actions = of(window.square(7))->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Playing through the action interface puts X in cell 7 ("......x..") and announces the
        // move like a click would.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FormDriver::board(), QStringLiteral("......x.."));
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Vak 7, X"));
        QVERIFY(QApplication::focusWidget() != window.square(7)); // pressing is not focusing
    }

    // What the notification says; that a reader hears it, and that no name
    // changes without a change, the end-to-end test checks over AT-SPI.
    void everyMoveIsAnnouncedAsItsSquareAndMark()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QCOMPARE(window->lastAnnouncement(), QString());
        window.clickSquare(5);
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Vak 5, X"));
        window.pressKey(Qt::Key_1);
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Vak 1, O"));
        window.clickSquare(1); // taken: no move, nothing new to say
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Vak 1, O"));
        // Digit keys play the square of that number, as key 1 did for O.
        window.pressKey(Qt::Key_9);
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Vak 9, X"));
    }

    void windowLabelsAndPicturesHaveTheirRoles()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QCOMPARE(of(&window.form())->role(), QAccessible::Window);
        QCOMPARE(nameOf(&window.form()), window->windowTitle());
        QCOMPARE(of(window->Label2)->role(), QAccessible::StaticText);
        QCOMPARE(nameOf(window->Label2), QStringLiteral("X Mickey:"));
        QCOMPARE(of(window->Image3)->role(), QAccessible::Graphic);
        QCOMPARE(nameOf(window->Image3), QStringLiteral("Plaatje van vak 1"));
        // panel1 is reported as a group, the container of the squares.
        QCOMPARE(of(window->panel1)->role(), QAccessible::Grouping);
        // No control the keyboard reaches is nameless.
        for (QWidget *control : window->findChildren<QWidget *>()) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            if (face && face->state().focusable && control->isVisible())
                QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control->objectName()));
        }
    }

    void theCountsSayWhoWonHowOften()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QCOMPARE(nameOf(window->Label4), QStringLiteral("Mickey: 0 gewonnen"));
        // Each round X takes 1, 2 and 3 and wins, so the count goes from 0 to 2.
        for (int round = 0; round < 2; ++round)
            window.clickSquares({1, 4, 2, 5, 3});
        QCOMPARE(nameOf(window->Label4), QStringLiteral("Mickey: 2 gewonnen"));
        QCOMPARE(nameOf(window->Label5), QStringLiteral("Donald: 0 gewonnen"));
    }

    void thePlayerBarsButtonsHaveTheirNamesAndStates()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QAccessibleInterface *bar = of(window->MP3Player);
        // The bar exposes its three buttons as child interfaces of its own.
        QCOMPARE(bar->childCount(), 3);
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface *button = bar->child(i);
            names << button->text(QAccessible::Name);
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY(button->state().disabled); // nothing open yet
            QCOMPARE(button->parent(), bar);
            QCOMPARE(bar->indexOfChild(button), i);
            // Hit-testing at each button's centre must return that same button, so the reported
            // rectangles and childAt agree.
            QCOMPARE(bar->childAt(button->rect().center().x(), button->rect().center().y()), button);
        }
        QCOMPARE(names, (QStringList{"Afspelen", "Pauze", "Stoppen"}));
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleActionInterface *actions = bar->child(i)->actionInterface();
            // Each button offers exactly one action, press.
            QVERIFY(actions && actions->actionNames() == QStringList{QAccessibleActionInterface::pressAction()});
        }
        // Pressing a disabled button does nothing, as a click would.
        bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Pressing the disabled play button reports nothing.
        QVERIFY(desktop.errors.isEmpty());
    }
};

BKE_TEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
