// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/media_player_bar.h"

#include "platform/controls/accessible.h"
#include "platform/controls/colours.h"
#include "platform/desktop/event_guard.h"
#include "platform/errors/exceptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform {

MediaPlayerBar::MediaPlayerBar(QWidget *parent, MediaDeviceFactory makeDevice)
    : QWidget(parent), makeDevice_(std::move(makeDevice))
{
    // Only Tab gives the bar focus, never a click. The device is not made here.
    setFocusPolicy(Qt::TabFocus);
    installAccessibleFactory(); // the three buttons for screen readers
}

// Closes an open device before the members are destroyed.
MediaPlayerBar::~MediaPlayerBar() { close(); }

// Every public command goes through here, so the first use makes the device and connects its
// notify signal. The flag keeps that connection to a single one.
MediaDevice &MediaPlayerBar::device()
{
    // The sound system starts only when the bar is first used.
    if (!device_) {
        if (!makeDevice_)
            throw EMCIDeviceError(QStringLiteral("No sound device"));
        device_ = makeDevice_();
    }
    if (!deviceConnected_) {
        connect(device_.get(), &MediaDevice::notify, this, &MediaPlayerBar::deviceNotified);
        deviceConnected_ = true;
    }
    return *device_;
}

// Unlike device(), this never makes the device, so it is false before first use.
bool MediaPlayerBar::isOpen() const { return device_ && device_->isOpen(); }

void MediaPlayerBar::close()
{
    // Closing a bar that is not open does nothing. A real close disables all three buttons.
    if (!isOpen())
        return;
    device_->close();
    enableOnly({});
}

void MediaPlayerBar::open()
{
    // Any open file is closed first; device() or media.open may throw, which leaves the buttons as
    // close() set them.
    close();
    MediaDevice &media = device();
    media.open(fileName_);
    if (media.mode() == MediaDevice::Mode::Playing)
        enableOnly({Pause, Stop});
    else
        enableReady();
}

namespace {

// Play: from where the device is, or from the start once it is at the end.
bool playOn(MediaDevice &media)
{
    // At the end of the file, the device rewinds before playing. Example: with length 5000 and
    // position 5000, it seeks to the start, then plays; a failed seek skips the play.
    if (media.positionMs() == media.lengthMs() && !media.seekToStart())
        return false;
    return media.play();
}

} // namespace

// This only runs the command and records failure; it never changes the buttons.
void MediaPlayerBar::run(ButtonKind button)
{
    MediaDevice &media = device();
    bool ok = true;
    switch (button) {
    case Play:
        ok = playOn(media);
        break;
    case Pause:
        if (media.mode() == MediaDevice::Mode::Playing)
            ok = media.pause();
        else if (media.mode() == MediaDevice::Mode::Paused)
            ok = media.resume() || playOn(media);
        break;
    case Stop:
        ok = media.stop();
        break;
    }
    lastCommandFailed_ = !ok;
}

void MediaPlayerBar::enableAfter(ButtonKind button)
{
    switch (button) {
    case Play:
        enableOnly({Pause, Stop});
        break;
    case Pause:
        // Pause only adds Play and leaves Pause and Stop as they were, so after Play all three end
        // up enabled when the device can play.
        enabled_[Play] = enabled_[Play] || (isOpen() && device_->canPlay());
        update();
        break;
    case Stop:
        enableReady();
        break;
    }
}

void MediaPlayerBar::enableReady()
{
    enabled_ = {isOpen() && device_->canPlay(), false, false};
    update();
}

void MediaPlayerBar::enableOnly(std::initializer_list<ButtonKind> buttons)
{
    // Clears all three first; an empty list disables every button.
    enabled_ = {};
    for (ButtonKind button : buttons)
        enabled_[button] = true;
    update();
}

void MediaPlayerBar::deviceNotified()
{
    // The device's notify brings the bar back to Play only once playback has ended and the device
    // reports Stopped.
    if (isOpen() && device_->mode() == MediaDevice::Mode::Stopped)
        enableReady();
}

QRect MediaPlayerBar::buttonRect(ButtonKind button) const
{
    // Integer division splits the width with no gaps, so each x inside the width falls in exactly
    // one button. Example: width 100 gives Play 0–33, Pause 33–66 and Stop 66–100.
    const int left = width() * int(button) / buttonCount;
    const int right = width() * (int(button) + 1) / buttonCount;
    return QRect(left, 0, right - left, height());
}

int MediaPlayerBar::buttonAt(QPoint point) const
{
    for (int b = 0; b < buttonCount; ++b)
        if (buttonRect(ButtonKind(b)).contains(point))
            return b;
    return -1;
}

void MediaPlayerBar::mousePressEvent(QMouseEvent *event)
{
    const int button = buttonAt(event->position().toPoint());
    // A press only marks the button as sunken; the command waits for the release.
    if (event->button() != Qt::LeftButton || button < 0 || !enabled_[button])
        return;
    pressed_ = button;
    update();
}

void MediaPlayerBar::mouseReleaseEvent(QMouseEvent *event)
{
    const int button = pressed_;
    // pressed_ is cleared before the checks, so the sunken look ends even when the release is
    // elsewhere; a release over another button runs nothing.
    pressed_ = -1;
    update();
    if (button < 0 || buttonAt(event->position().toPoint()) != button)
        return;
    press(ButtonKind(button));
}

void MediaPlayerBar::press(ButtonKind button)
{
    if (!enabled_[button])
        return;
    // fire shows any thrown error in a box. The buttons change only when the command succeeded and
    // the device is still open.
    fire([this, button] {
        run(button);
        if (!lastCommandFailed_ && isOpen())
            enableAfter(button);
    });
}

void MediaPlayerBar::frame(ButtonKind button)
{
    // Framing the button that is already framed neither repaints nor announces anything.
    if (button == framed_)
        return;
    framed_ = button;
    update();
    // The frame is the bar's focus: a screen reader hears the framed button.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent moved(this, QAccessible::Focus);
        moved.setChild(int(button));
        QAccessible::updateAccessibility(&moved);
    }
}

void MediaPlayerBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right stop at the end buttons and do not wrap.
        frame(ButtonKind(std::max(0, int(framed_) - 1)));
        return;
    case Qt::Key_Right:
        frame(ButtonKind(std::min(buttonCount - 1, int(framed_) + 1)));
        return;
    case Qt::Key_Space:
        // Unlike press(), Space does not check that the button is enabled, and it updates the
        // buttons whatever run() recorded.
        fire([this] {
            if (!isOpen())
                throw EMCIDeviceError(QStringLiteral("No MCI device open"));
            run(framed_);
            enableAfter(framed_);
        });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

namespace {

// Each glyph is centred on area: a 9×12 triangle, two 4×12 bars with a 2-pixel gap, or a 10×10
// square.
void drawGlyph(QPainter &painter, MediaPlayerBar::ButtonKind kind, QRect area, bool enabled)
{
    // The glyphs' own colours; a disabled glyph is grey.
    const QColor play = enabled ? QColor(0, 160, 0) : colours::clGray;
    const QColor pause = enabled ? QColor(0, 96, 192) : colours::clGray;
    const QColor stop = enabled ? QColor(200, 0, 0) : colours::clGray;
    const QPoint c = area.center();
    painter.setPen(Qt::NoPen);
    switch (kind) {
    case MediaPlayerBar::Play: {
        QPainterPath triangle;
        triangle.moveTo(c.x() - 4, c.y() - 6);
        triangle.lineTo(c.x() + 5, c.y());
        triangle.lineTo(c.x() - 4, c.y() + 6);
        triangle.closeSubpath();
        painter.fillPath(triangle, play);
        break;
    }
    case MediaPlayerBar::Pause:
        painter.fillRect(QRect(c.x() - 5, c.y() - 6, 4, 12), pause);
        painter.fillRect(QRect(c.x() + 1, c.y() - 6, 4, 12), pause);
        break;
    case MediaPlayerBar::Stop:
        painter.fillRect(QRect(c.x() - 5, c.y() - 5, 10, 10), stop);
        break;
    }
}

} // namespace

void MediaPlayerBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int b = 0; b < buttonCount; ++b) {
        // The rectangle is shrunk by one pixel so that the bottom and right bevel lines fall
        // inside the button. A sunken button swaps the light and dark edges and shifts its glyph
        // one pixel down and to the right.
        const QRect r = buttonRect(ButtonKind(b)).adjusted(0, 0, -1, -1);
        const bool sunken = pressed_ == b;
        painter.fillRect(r, colours::clBtnFace);
        painter.setPen(sunken ? colours::cl3DDkShadow : colours::clBtnHighlight);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(sunken ? colours::clBtnHighlight : colours::cl3DDkShadow);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        drawGlyph(painter, ButtonKind(b), r.translated(sunken ? 1 : 0, sunken ? 1 : 0), enabled_[b]);
        if (hasFocus() && framed_ == b) {
            QPen frame(Qt::black, 1, Qt::DotLine);
            painter.setPen(frame);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(3, 3, -3, -3));
        }
    }
}

} // namespace platform
