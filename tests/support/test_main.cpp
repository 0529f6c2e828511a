#include "support/test_main.h"

#include "platform/application.h"
#include "platform/gst_media_device.h"

void setUpTestDesktop()
{
    platform::setUpDesktop();
    platform::GstMediaDevice::setAudioSink(QStringLiteral("fakesink sync=true"));
}
