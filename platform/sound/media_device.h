// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// The sound device behind the media-player bar: one file at a time.
class MediaDevice : public QObject {
    Q_OBJECT
public:
    enum class Mode { NotReady, Stopped, Playing, Paused };

    using QObject::QObject;

    // Opens the file, ready to play from its start; throws EMCIDeviceError
    // with the device's text when it cannot.
    virtual void open(const QString &path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // The commands report failure by returning false.
    virtual bool play() = 0; // from the current position to the end, with a notice at the end
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    virtual bool stop() = 0; // stays where it is
    virtual bool seekToStart() = 0;

    virtual Mode mode() const = 0;
    virtual qint64 positionMs() const = 0;
    virtual qint64 lengthMs() const = 0;
    virtual bool canPlay() const = 0;

signals:
    // A play or resume has ended: the file played to its end or failed.
    void notify();
};

// Makes the device when it is first needed, so that the sound system starts
// only when the music corner is first used. main() hands in the real one.
using MediaDeviceFactory = std::function<std::unique_ptr<MediaDevice>()>;

} // namespace platform
