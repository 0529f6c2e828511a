// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sound/media_device.h"

#include <condition_variable>
#include <mutex>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;
typedef struct _GstMessage GstMessage;

namespace platform {

// The sound device on a GStreamer playbin, created at each open. The bus is
// read on GStreamer's threads only to wake an open that waits for the file
// to be ready and to pass the end of playback on to this object's thread
// through the Qt event loop.
class GstMediaDevice : public MediaDevice {
    Q_OBJECT
public:
    explicit GstMediaDevice(QObject *parent = nullptr);
    ~GstMediaDevice() override;

    // The audio sink for every device opened after the call, as a
    // gst-launch description ("fakesink sync=true" in tests); empty: the
    // desktop's audio output.
    static void setAudioSink(const QString &description);

    void open(const QString &path) override;
    void close() override;
    bool isOpen() const override { return pipeline_ != nullptr; }
    bool play() override;
    bool pause() override;
    bool resume() override;
    bool stop() override;
    bool seekToStart() override;
    Mode mode() const override { return mode_; }
    qint64 positionMs() const override;
    qint64 lengthMs() const override;
    bool canPlay() const override { return pipeline_ != nullptr; }

    // Runs on GStreamer's threads for each bus message; returns GST_BUS_DROP.
    static int onBusMessage(GstBus *bus, GstMessage *message, void *self);

private:
    void playbackEnded(quint64 serial, bool failed);
    bool setState(int state);
    QString waitUntilReady();

    GstElement *pipeline_ = nullptr;
    Mode mode_ = Mode::NotReady;
    mutable qint64 lengthMs_ = 0;
    bool atEnd_ = false;
    quint64 serial_ = 0;

    std::mutex mutex_;
    std::condition_variable ready_;
    bool prerolled_ = false;
    bool failed_ = false;
    QString firstError_;
};

// A factory of GStreamer devices, for the media-player bar.
MediaDeviceFactory gstMediaDevices();

} // namespace platform
