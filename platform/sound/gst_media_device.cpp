// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound/gst_media_device.h"

#include "platform/errors/exceptions.h"
#include "platform/files/regular_file.h"

#include <QFile>
#include <QMetaObject>

#include <gst/gst.h>

#include <chrono>

namespace platform {
namespace {

// One sink description is shared by every device in the process. open reads it at each call, so a
// change made through setAudioSink reaches only the pipelines built after it. Empty leaves playbin
// to choose its own sink.
QString &audioSinkDescription()
{
    static QString description;
    return description;
}

// open waits at most this long for the file to preroll. A file that neither prerolls nor reports
// an error in ten seconds fails with "Unknown error code".
constexpr auto prerollTimeout = std::chrono::seconds(10);
constexpr guint playAudioOnly = (1u << 1) | (1u << 4); // GST_PLAY_FLAG_AUDIO | SOFT_VOLUME

// The flag is set only after gst_init_check succeeds, so a failed initialisation is tried again,
// and throws again, at every later open.
void ensureInitialized()
{
    static bool initialized = false;
    if (initialized)
        return;
    GError *error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString text = error ? QString::fromUtf8(error->message)
                                   : QStringLiteral("Unknown error code");
        g_clear_error(&error);
        throw EMCIDeviceError(text);
    }
    initialized = true;
}

// onBusMessage returns a plain int. This wraps it in the signature that gst_bus_set_sync_handler
// expects.
GstBusSyncReply busSyncHandler(GstBus *bus, GstMessage *message, gpointer device)
{
    return GstBusSyncReply(GstMediaDevice::onBusMessage(bus, message, device));
}

// Negative times become 0, and other times are truncated to whole milliseconds: 1 999 999 999 ns
// gives 1999 ms.
qint64 nanosToMs(gint64 nanos) { return nanos < 0 ? 0 : nanos / GST_MSECOND; }

} // namespace

GstMediaDevice::GstMediaDevice(QObject *parent) : MediaDevice(parent) {}

GstMediaDevice::~GstMediaDevice() { close(); }

void GstMediaDevice::setAudioSink(const QString &description)
{
    audioSinkDescription() = description;
}

// The sync handler owns each message it is given, so it unrefs every one and returns GST_BUS_DROP.
// Nothing is left queued on the bus.
int GstMediaDevice::onBusMessage(GstBus *, GstMessage *message, void *data)
{
    auto *self = static_cast<GstMediaDevice *>(data);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
        GError *error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        // The serial is read under the same lock that sets failed_. After a close or a new open
        // has bumped serial_, playbackEnded ignores a call queued for the earlier pipeline.
        const quint64 serial = [&] {
            std::lock_guard lock(self->mutex_);
            if (self->firstError_.isEmpty() && error)
                self->firstError_ = QString::fromUtf8(error->message);
            self->failed_ = true;
            return self->serial_;
        }();
        g_clear_error(&error);
        self->ready_.notify_all();
        // The queued connection moves the end of playback off GStreamer's streaming thread and
        // onto this object's thread, through its event loop.
        QMetaObject::invokeMethod(self, [self, serial] { self->playbackEnded(serial, true); },
                                  Qt::QueuedConnection);
        break;
    }
    // ASYNC_DONE arrives once the state change to PAUSED has completed, meaning the file has
    // prerolled.
    case GST_MESSAGE_ASYNC_DONE: {
        {
            std::lock_guard lock(self->mutex_);
            self->prerolled_ = true;
        }
        self->ready_.notify_all();
        break;
    }
    case GST_MESSAGE_EOS: {
        quint64 serial = 0;
        {
            std::lock_guard lock(self->mutex_);
            serial = self->serial_;
        }
        QMetaObject::invokeMethod(self, [self, serial] { self->playbackEnded(serial, false); },
                                  Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
    gst_message_unref(message);
    return GST_BUS_DROP;
}

QString GstMediaDevice::waitUntilReady()
{
    std::unique_lock lock(mutex_);
    const bool answered = ready_.wait_for(lock, prerollTimeout, [this] { return prerolled_ || failed_; });
    // failed_ is tested before the timeout result, so an error that comes together with the
    // preroll still fails the open. A timeout with no error gives the generic text. An empty
    // result means ready.
    if (failed_)
        return firstError_.isEmpty() ? QStringLiteral("Unknown error code") : firstError_;
    if (!answered)
        return QStringLiteral("Unknown error code");
    return {};
}

void GstMediaDevice::open(const QString &path)
{
    ensureInitialized();
    // The old pipeline is closed and the serial bumped before anything else. The flags are reset
    // before the new bus handler exists, so only messages from the new pipeline can set them.
    close();
    {
        std::lock_guard lock(mutex_);
        ++serial_;
        prerolled_ = false;
        failed_ = false;
        firstError_.clear();
    }

    // The file is opened by GStreamer, which would wait on a pipe for good.
    const QByteArray bytes = encodeFileName(path);
    struct stat info {};
    // Only a file that stat can see is checked here, following links. A missing file is left to
    // GStreamer, which reports it as a bus error during the wait.
    if (::stat(bytes.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        throw EMCIDeviceError(notRegularFileText());
    GError *uriError = nullptr;
    gchar *uri = gst_filename_to_uri(bytes.constData(), &uriError);
    if (!uri) {
        const QString text = uriError ? QString::fromUtf8(uriError->message)
                                      : QStringLiteral("Unknown error code");
        g_clear_error(&uriError);
        throw EMCIDeviceError(text);
    }
    GstElement *pipeline = gst_element_factory_make("playbin", nullptr);
    if (!pipeline) {
        g_free(uri);
        throw EMCIDeviceError(QStringLiteral("Unknown error code"));
    }
    g_object_set(pipeline, "uri", uri, "flags", playAudioOnly, nullptr);
    g_free(uri);
    const QString sink = audioSinkDescription();
    if (!sink.isEmpty()) {
        // A description that does not parse is passed over, and playbin keeps its default sink.
        GstElement *audioSink = gst_parse_launch(sink.toUtf8().constData(), nullptr);
        if (audioSink)
            g_object_set(pipeline, "audio-sink", audioSink, nullptr);
    }
    GstBus *bus = gst_element_get_bus(pipeline);
    // The handler is installed before the state change so that no preroll or error message is
    // missed. Because it holds this, close must remove it before the device goes.
    gst_bus_set_sync_handler(bus, busSyncHandler, this, nullptr);
    gst_object_unref(bus);
    pipeline_ = pipeline;

    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
    QString error = waitUntilReady();
    gint audioStreams = 0;
    if (error.isEmpty()) {
        g_object_get(pipeline_, "n-audio", &audioStreams, nullptr);
        // A file with no audio stream would preroll yet play nothing, so it is refused like an
        // error.
        if (audioStreams == 0)
            error = QStringLiteral("The file holds no sound that can be played.");
    }
    if (!error.isEmpty()) {
        // close tears the half-built pipeline down before the throw, so isOpen reports false
        // afterwards.
        close();
        throw EMCIDeviceError(error);
    }
    lengthMs_ = 0;
    atEnd_ = false;
    mode_ = Mode::Stopped;
}

void GstMediaDevice::close()
{
    if (!pipeline_)
        return;
    // The pipeline is brought to NULL before the handler is removed, so its streaming threads have
    // stopped by the time the handler goes. The serial bump makes playbackEnded drop any calls
    // already queued for this pipeline.
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    GstBus *bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline_);
    pipeline_ = nullptr;
    mode_ = Mode::NotReady;
    lengthMs_ = 0;
    atEnd_ = false;
    std::lock_guard lock(mutex_);
    ++serial_;
}

bool GstMediaDevice::setState(int state)
{
    // An asynchronous state change counts as success. Only GST_STATE_CHANGE_FAILURE, or having no
    // pipeline, returns false.
    return pipeline_
           && gst_element_set_state(pipeline_, GstState(state)) != GST_STATE_CHANGE_FAILURE;
}

bool GstMediaDevice::play()
{
    if (!setState(GST_STATE_PLAYING))
        return false;
    atEnd_ = false;
    mode_ = Mode::Playing;
    return true;
}

bool GstMediaDevice::pause()
{
    if (!setState(GST_STATE_PAUSED))
        return false;
    mode_ = Mode::Paused;
    return true;
}

bool GstMediaDevice::resume() { return play(); }

bool GstMediaDevice::stop()
{
    // stop only pauses and does not seek, so the position stays where it was.
    if (!setState(GST_STATE_PAUSED))
        return false;
    mode_ = Mode::Stopped;
    return true;
}

bool GstMediaDevice::seekToStart()
{
    if (!pipeline_)
        return false;
    // The flush discards queued data, and the accurate flag lands on exactly 0. Clearing atEnd_
    // makes positionMs query the pipeline again.
    if (!gst_element_seek_simple(pipeline_, GST_FORMAT_TIME,
                                 GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), 0))
        return false;
    atEnd_ = false;
    return true;
}

qint64 GstMediaDevice::lengthMs() const
{
    // A parser may know the length only once it has read a little.
    gint64 duration = 0;
    // The first positive duration is cached in the mutable field. Until one is found, every call
    // queries again.
    if (lengthMs_ <= 0 && pipeline_ && gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration))
        lengthMs_ = nanosToMs(duration);
    return lengthMs_;
}

qint64 GstMediaDevice::positionMs() const
{
    if (!pipeline_)
        return 0;
    if (atEnd_)
        return lengthMs();
    gint64 position = 0;
    return gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position) ? nanosToMs(position) : 0;
}

// A call with a stale serial, or one arriving after close, is ignored. An end of stream is also
// ignored unless the device is playing, while an error is acted on in any mode.
void GstMediaDevice::playbackEnded(quint64 serial, bool failed)
{
    {
        std::lock_guard lock(mutex_);
        if (serial != serial_ || !pipeline_)
            return;
    }
    if (mode_ != Mode::Playing && !failed)
        return;
    if (!failed && lengthMs() <= 0)
        lengthMs_ = positionMs(); // a stream whose length the parser could not tell
    // After an end of stream the pipeline stays PAUSED at the end. After an error it drops to
    // READY. notify is emitted in both cases.
    gst_element_set_state(pipeline_, failed ? GST_STATE_READY : GST_STATE_PAUSED);
    atEnd_ = !failed;
    mode_ = Mode::Stopped;
    emit notify();
}

MediaDeviceFactory gstMediaDevices()
{
    // Each call makes a new device with no parent, owned by the caller.
    return [] { return std::make_unique<GstMediaDevice>(); };
}

} // namespace platform
