// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round: the win check after every square click, the outcome
// commands and the two win counters.
#include "ui/tform1.h"

#include "platform/desktop/dialogs.h"

#include <QCoreApplication>

// Every complete line calls its player's win command; a full board counts as a draw only when no
// line matched.
void TForm1::checkForWin()
{
    bool decided = false;
    for (const game::LineTest &test : game::lineTests) {
        if (!game::lineComplete(test))
            continue;
        decided = true;
        if (test.player == game::Player::X)
            XwintClick(this);
        else
            OwintClick(this);
    }
    if (!decided && game::boardFull())
        NiemWintClick(this);
}

void TForm1::announceWin(platform::SpinEdit *counter, const char *message)
{
    // The count rises before the message shows, and Button1Click runs after ShowMessage returns.
    counter->setValue(counter->value() + 1);
    platform::ShowMessage(QCoreApplication::translate("Outcome", message));
    Button1Click(this);
}

void TForm1::XwintClick(QObject *)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; announceWin translates it in the same
    // Outcome context.
    announceWin(SpinEdit1, QT_TRANSLATE_NOOP("Outcome", "Het spelletje is afgelopen, Mickey Wint."));
}

void TForm1::OwintClick(QObject *)
{
    announceWin(spinedit2, QT_TRANSLATE_NOOP("Outcome", "Het spelletje is afgelopen, Donald Wint."));
}

void TForm1::NiemWintClick(QObject *)
{
    // A draw changes neither counter and goes to newRound directly, not through Button1Click.
    platform::ShowMessage(
        QCoreApplication::translate("Outcome", "Het spelletje is afgelopen, niemand heeft gewonnen."));
    newRound();
}

// The score labels mirror their spin boxes' text.
void TForm1::SpinEdit1Change(QObject *) { Label4->setCaption(SpinEdit1->text()); }

void TForm1::spinedit2Change(QObject *) { Label5->setCaption(spinedit2->text()); }
