// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board.h"
#include "platform/controls/announcer.h"
#include "platform/controls/buddy_label.h"
#include "platform/controls/button.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/image_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/media_player_bar.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/static_text.h"

#include <QByteArray>
#include <QTimer>

#include <random>

// The main window. Every control is a named field; every behaviour is a
// handler named after its control and event, defined in this folder by
// subject: board_handlers.cpp (the squares, the moves, the new round),
// outcome_handlers.cpp (wins, draws, counters), hover.cpp, score_handlers.cpp
// and music_handlers.cpp. The handlers apply the rules of game/, scores/ and
// music/, which know no window; form_layout.cpp creates the controls and
// binds their events. An exception that escapes a handler is shown in the
// error box by the event guard and the window goes on.
class TForm1 : public platform::Form {
    Q_OBJECT
public:
    // What the last move told screen readers ("Vak 7, O").
    QString lastAnnouncement() const { return announcer_->lastText(); }

    // The music corner's player makes its sound device with mediaDevices
    // when it is first used.
    explicit TForm1(platform::MediaDeviceFactory mediaDevices, QWidget *parent = nullptr);
    ~TForm1() override;

    const platform::MediaDeviceFactory &mediaDevices() const { return mediaDevices_; }

    platform::Panel *panel1 = nullptr;
    platform::Label *Square1 = nullptr, *Square2 = nullptr, *Square3 = nullptr,
                    *Square4 = nullptr, *Square5 = nullptr, *Square6 = nullptr,
                    *Square9 = nullptr, *Square8 = nullptr, *Square7 = nullptr;
    platform::SpinEdit *spinedit2 = nullptr, *SpinEdit1 = nullptr;
    platform::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr,
                    *Label4 = nullptr, *Label5 = nullptr;
    platform::Button *Button1 = nullptr, *Button2 = nullptr;
    platform::ImageBox *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr,
                       *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr,
                       *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr,
                       *Image10 = nullptr, *Image11 = nullptr;
    platform::Button *Button1X = nullptr, *Button4X = nullptr, *Button3X = nullptr,
                     *Button5X = nullptr, *Button8X = nullptr, *Button7X = nullptr,
                     *Button6X = nullptr, *Button9X = nullptr, *Button2X = nullptr;
    platform::Button *Button1O = nullptr, *Button2O = nullptr, *Button3O = nullptr,
                     *Button4O = nullptr, *Button5O = nullptr, *Button6O = nullptr,
                     *Button7O = nullptr, *Button8O = nullptr, *Button9O = nullptr;
    platform::Button *Xwint = nullptr, *Owint = nullptr, *NiemWint = nullptr, *Button3 = nullptr;
    platform::MediaPlayerBar *MP3Player = nullptr;
    platform::ListBox *mp3list = nullptr;
    platform::GlyphButton *btnOpenFolder = nullptr;
    platform::StaticText *Txtfolder = nullptr;
    platform::Panel *Panel2 = nullptr;
    platform::Memo *Highscore = nullptr;
    platform::Label *Label6 = nullptr;
    platform::CheckBox *chkComputer = nullptr;
    platform::BuddyLabel *lblLevel = nullptr;
    platform::ComboBox *cmbLevel = nullptr;

    // Window events (tform1.cpp, board_handlers.cpp, score_handlers.cpp).
    void FormCreate(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormClick(QObject *Sender);

    // The board (board_handlers.cpp).
    void Square1Click(QObject *Sender);
    void Square2Click(QObject *Sender);
    void Square3Click(QObject *Sender);
    void Square4Click(QObject *Sender);
    void Square5Click(QObject *Sender);
    void Square6Click(QObject *Sender);
    void Square7Click(QObject *Sender);
    void Square8Click(QObject *Sender);
    void Square9Click(QObject *Sender);
    void Button1XClick(QObject *Sender);
    void Button2XClick(QObject *Sender);
    void Button3XClick(QObject *Sender);
    void Button4XClick(QObject *Sender);
    void Button5XClick(QObject *Sender);
    void Button6XClick(QObject *Sender);
    void Button7XClick(QObject *Sender);
    void Button8XClick(QObject *Sender);
    void Button9XClick(QObject *Sender);
    void Button1OClick(QObject *Sender);
    void Button2OClick(QObject *Sender);
    void Button3OClick(QObject *Sender);
    void Button4OClick(QObject *Sender);
    void Button5OClick(QObject *Sender);
    void Button6OClick(QObject *Sender);
    void Button7OClick(QObject *Sender);
    void Button8OClick(QObject *Sender);
    void Button9OClick(QObject *Sender);
    void Button1Click(QObject *Sender);

    // Hover colours (hover.cpp).
    void Square1MouseEnter(QObject *Sender);
    void Square1MouseLeave(QObject *Sender);
    void Square2MouseEnter(QObject *Sender);
    void Square2MouseLeave(QObject *Sender);
    void Square3MouseEnter(QObject *Sender);
    void Square3MouseLeave(QObject *Sender);
    void Square4MouseEnter(QObject *Sender);
    void Square4MouseLeave(QObject *Sender);
    void Square5MouseEnter(QObject *Sender);
    void Square5MouseLeave(QObject *Sender);
    void Square6MouseEnter(QObject *Sender);
    void Square6MouseLeave(QObject *Sender);
    void Square7MouseEnter(QObject *Sender);
    void Square7MouseLeave(QObject *Sender);
    void Square8MouseEnter(QObject *Sender);
    void Square8MouseLeave(QObject *Sender);
    void Square9MouseEnter(QObject *Sender);
    void Square9MouseLeave(QObject *Sender);

    // Outcomes and win counters (outcome_handlers.cpp).
    void XwintClick(QObject *Sender);
    void OwintClick(QObject *Sender);
    void NiemWintClick(QObject *Sender);
    void SpinEdit1Change(QObject *Sender);
    void spinedit2Change(QObject *Sender);

    // High scores (score_handlers.cpp).
    void Button2Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void LoadHighscores();
    void SaveHighscore(const QByteArray &name, int score);

    // Music corner (music_handlers.cpp).
    void btnOpenFolderClick(QObject *Sender);
    void mp3listClick(QObject *Sender);

    // The computer opponent (computer_opponent.cpp). While the box is
    // checked, O's move follows X's after a pause, through the path a click
    // takes; during the pause the board ignores clicks and digit keys, and
    // after a move that failed they make it try again. While
    // a box, the prompt or a wait of the program is open it holds back, and
    // moves a pause after the last one has closed.
    void chkComputerClick(QObject *Sender);
    void cmbLevelChange(QObject *Sender);
    bool computerIsThinking() const { return computerPause_.isActive(); }
    int computerPauseMs() const { return computerPause_.interval(); }
    // The pause is 400 to 800 ms; long runs of tests may shorten it.
    void setComputerPauseRange(int shortestMs, int longestMs);

private:
    platform::MediaDeviceFactory mediaDevices_;
    platform::Announcer *announcer_ = nullptr; // what screen readers hear of each move
    QTimer computerPause_;
    bool computerHeldBack_ = false; // its pause ended while a dialog was open
    bool computerMoving_ = false;   // its move takes the click path now
    QByteArray unsavedName_;        // typed for a save that failed; offered again
    int shortestPauseMs_ = 400;
    int longestPauseMs_ = 800;
    std::mt19937 random_{std::random_device{}()};

    void clickSquare(int cell);
    void makeMove(int cell, game::Player player);
    void newRound();
    void checkForWin();
    void announceWin(platform::SpinEdit *counter, const char *message);
    void hover(int cell, bool entering);
    void lightSquareUnderPointer();
    int scoreToSave() const;
    QString askName() const;
    void showHighscores();
    void digitKey(int digit);
    void letComputerMoveIfDue();
    void computerMoves();
    void dialogsClosed();
    void describeForScreenReaders();
    void announceMove(int cell);
    void setUpBoardKeys();
    void focusSquare(int cell, bool focus);
    int focusedSquare() const;
    bool squareKey(int cell, const QKeyEvent &key);
    void announceBoard();
};
