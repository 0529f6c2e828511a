// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"

#include "platform/desktop/application.h"
#include "platform/sound/gst_media_device.h"

void prepareTestApplication()
{
    platform::prepareApplication();
    // The program's own start-up comes first; then GStreamer's audio goes to fakesink, which with
    // sync=true plays at the media's pace but makes no sound.
    platform::GstMediaDevice::setAudioSink(QStringLiteral("fakesink sync=true"));
}
