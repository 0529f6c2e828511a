// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sound/media_device.h"

#include <QWidget>

#include <array>

namespace platform {

// The media-player bar: Play, Pause and Stop, left to right, in front of one
// sound device. Buttons enable themselves from what the device can do and
// what was pressed last: after an open only Play; after Play, Pause and
// Stop; after Pause, all three; after Stop or the end of the file, Play.
//
// Mouse: a press on an enabled button runs its command on release over the
// same button; a command that fails is stored quietly and the buttons stay.
// Keyboard: Left and Right move the focus frame; Space runs the framed
// button's command even when it is drawn disabled. With no file open that
// raises "No MCI device open".
class MediaPlayerBar : public QWidget {
    Q_OBJECT
public:
    enum ButtonKind { Play, Pause, Stop };
    static constexpr int buttonCount = 3;

    // The device is made by the factory when the bar is first used; without
    // a factory, using the bar raises EMCIDeviceError.
    explicit MediaPlayerBar(QWidget *parent, MediaDeviceFactory makeDevice = {});
    ~MediaPlayerBar() override;
    void setDeviceFactory(MediaDeviceFactory makeDevice) { makeDevice_ = std::move(makeDevice); }

    QString fileName() const { return fileName_; }
    void setFileName(const QString &fileName) { fileName_ = fileName; }
    // Opens fileName; throws EMCIDeviceError when the device refuses it.
    void open();
    void close();
    bool isOpen() const;

    bool isButtonEnabled(ButtonKind button) const { return enabled_[button]; }
    ButtonKind framedButton() const { return framed_; }
    // What a click on the button does (nothing while it is disabled); for
    // screen readers' press action.
    void press(ButtonKind button);
    bool lastCommandFailed() const { return lastCommandFailed_; }
    QRect buttonRect(ButtonKind button) const;
    MediaDevice &device();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void run(ButtonKind button);
    void frame(ButtonKind button);
    void enableAfter(ButtonKind button);
    void enableOnly(std::initializer_list<ButtonKind> buttons);
    // Play alone, when the device can play.
    void enableReady();
    void deviceNotified();
    int buttonAt(QPoint point) const;

    MediaDeviceFactory makeDevice_;
    std::unique_ptr<MediaDevice> device_;
    QString fileName_;
    std::array<bool, buttonCount> enabled_{};
    ButtonKind framed_ = Play;
    int pressed_ = -1;
    bool lastCommandFailed_ = false;
    bool deviceConnected_ = false;
};

} // namespace platform
