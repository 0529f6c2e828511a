#include "support/test_main.h"

#include "platform/desktop/application.h"
#include "platform/sound/gst_media_device.h"

void prepareTestApplication()
{
    platform::prepareApplication();
    platform::GstMediaDevice::setAudioSink(QStringLiteral("fakesink sync=true"));
}
