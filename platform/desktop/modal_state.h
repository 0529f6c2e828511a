// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace platform {

// Whether one of the program's modal boxes, its name prompt or a modal wait
// is open (every one of them opens a ModalLoopScope), and a signal when the
// last of them has closed, so that what the program does by itself (the
// computer's move) can hold back until the player is back at the window.
class ModalState : public QObject {
    Q_OBJECT
public:
    static ModalState &instance();
    bool isOpen() const { return depth_ > 0; }

signals:
    void allClosed();

private:
    friend class ModalLoopScope;
    int depth_ = 0;
};

// Waits the given time the way a modal box waits: the windows paint and
// timers run, while the player's mouse and keys and requests to close a
// window are dropped. prepareApplication() installs it as the wait for a
// file lock that another program holds.
void waitModally(int milliseconds);

} // namespace platform
