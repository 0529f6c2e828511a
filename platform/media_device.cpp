#include "platform/media_device.h"
