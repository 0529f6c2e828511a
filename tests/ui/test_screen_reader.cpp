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

QAccessibleInterface *of(QObject *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return face;
}

QString nameOf(QObject *control) { return of(control)->text(QAccessible::Name); }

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
            QWidget *control = std::visit([&](auto field) -> QWidget * { return window.form().*field; }, row.field);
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
        for (int cell = 1; cell <= 9; ++cell) {
            QCOMPARE(nameOf(window.square(cell)), QStringLiteral("Vak %1").arg(cell));
            QCOMPARE(of(window.square(cell))->role(), QAccessible::Button);
        }
        QCOMPARE(squareValues(window), QStringList(9, QStringLiteral("leeg")));

        window.clickSquares({1, 9, 5});
        QCOMPARE(squareValues(window), (QStringList{"X", "leeg", "leeg", "leeg", "X", "leeg", "leeg", "leeg", "O"}));
        window.pressKey(Qt::Key_R, Qt::AltModifier); // an accelerator clicks after a short flash
        QTRY_COMPARE(squareValues(window), QStringList(9, QStringLiteral("leeg")));
    }

    void theShownTurnPictureSaysWhoseTurnItIs()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        const auto shownTurn = [&] {
            QStringList shown;
            for (QWidget *picture : {static_cast<QWidget *>(window->Image2), static_cast<QWidget *>(window->Image1)})
                if (!of(picture)->state().invisible)
                    shown << nameOf(picture);
            return shown;
        };
        QCOMPARE(shownTurn(), (QStringList{"Mickey is aan de beurt", "Donald is aan de beurt"}));
        window.clickSquare(1);
        QCOMPARE(shownTurn(), QStringList{QStringLiteral("Donald is aan de beurt")});
        window.clickSquare(2);
        QCOMPARE(shownTurn(), QStringList{QStringLiteral("Mickey is aan de beurt")});
    }

    void theCountsSayWhoWonHowOften()
    {
        PlayFolder folder;
        ScriptedDesktop desktop;
        FormDriver window;
        QCOMPARE(nameOf(window->Label4), QStringLiteral("Mickey: 0 gewonnen"));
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
        QCOMPARE(bar->childCount(), 3);
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface *button = bar->child(i);
            names << button->text(QAccessible::Name);
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY(button->state().disabled); // nothing open yet
            QCOMPARE(button->parent(), bar);
            QCOMPARE(bar->indexOfChild(button), i);
            QCOMPARE(bar->childAt(button->rect().center().x(), button->rect().center().y()), button);
        }
        QCOMPARE(names, (QStringList{"Afspelen", "Pauze", "Stoppen"}));
    }
};

BKE_TEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
