// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score handlers: the load at the first activation, the save, and
// the stop and start-over commands.
#include "ui/tform1.h"

#include "platform/desktop/application.h"
#include "platform/desktop/dialogs.h"
#include "scores/highscore_file.h"

#include <QStringList>

#include <QCoreApplication>

void TForm1::FormActivate(QObject *)
{
    LoadHighscores();
}

void TForm1::LoadHighscores()
{
    HighscoreLines = scores::readHighscoreFile();
    showHighscores();
}

void TForm1::SaveHighscore(const QByteArray &name, int score)
{
    // Should the save fail, the next prompt offers the name again.
    unsavedName_ = name;
    scores::saveEntry(scores::makeEntry(name, score));
    unsavedName_.clear();
    showHighscores(); // what was written, other windows' entries included
}

void TForm1::showHighscores()
{
    QStringList shown;
    for (const QByteArray &entry : HighscoreLines)
        shown.append(QString::fromLocal8Bit(entry));
    Highscore->setLines(shown);
}

int TForm1::scoreToSave() const
{
    // Against the computer the player is Mickey and saves Mickey's count.
    if (chkComputer->isChecked())
        return SpinEdit1->value();
    return scores::bestScore(SpinEdit1->value(), spinedit2->value());
}

QString TForm1::askName() const
{
    return platform::InputBox(QCoreApplication::translate("Scores", "Score opslaan"),
                              QCoreApplication::translate("Scores", "Vul je naam hier in!"), QString(),
                              QString::fromLocal8Bit(unsavedName_));
}

void TForm1::Button2Click(QObject *)
{
    const int score = scoreToSave();
    const QString name = askName();
    if (!name.isEmpty())
        SaveHighscore(name.toLocal8Bit(), score);
    platform::Application::terminate();
}

void TForm1::Button3Click(QObject *)
{
    const int score = scoreToSave();
    const QString name = askName();
    if (!name.isEmpty()) {
        SaveHighscore(name.toLocal8Bit(), score);
        LoadHighscores();
    }
    newRound();
    SpinEdit1->setValue(0);
    spinedit2->setValue(0);
}
