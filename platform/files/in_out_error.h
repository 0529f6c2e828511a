// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/errors/exceptions.h"

namespace platform {

// The message of a failed file step, by the cause of the system error:
// "File not found", "Invalid filename", "Too many open files",
// "File access denied", or "I/O error <errno>".
QString inOutErrorMessage(int errorCode);

[[noreturn]] void throwInOutError(int errorCode);

} // namespace platform
