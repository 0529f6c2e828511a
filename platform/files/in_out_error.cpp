// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/in_out_error.h"

#include <cerrno>

namespace platform {

// Folds related errno values into one fixed English message each. Any other code, ENOSPC for one,
// gives "I/O error " followed by its number.
QString inOutErrorMessage(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return QStringLiteral("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(errorCode);
    }
}

// The exception keeps the raw errno next to the grouped message, so a catcher can still tell apart
// codes that share a message.
void throwInOutError(int errorCode)
{
    throw EInOutError(inOutErrorMessage(errorCode), errorCode);
}

} // namespace platform
