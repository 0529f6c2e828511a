// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/errors/exceptions.h"

namespace platform {

Exception::Exception(QString message)
    : message_(std::move(message)), utf8_(message_.toUtf8()) {}

EJPEGError::EJPEGError(int code)
    : Exception(QStringLiteral("JPEG error #%1").arg(code)), code_(code) {}

} // namespace platform
