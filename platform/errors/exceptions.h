// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

// The base of every error the program reports to the player. Its message is
// shown in the error box by the event guard.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file step of the text-file layer failed; code is the system's errno.
class EInOutError : public Exception {
public:
    EInOutError(QString message, int errorCode)
        : Exception(std::move(message)), errorCode_(errorCode) {}
    int errorCode() const { return errorCode_; }

private:
    int errorCode_;
};

// A picture file could not be opened.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A picture file opened but is not a readable JPEG; code is libjpeg's message code.
class EJPEGError : public Exception {
public:
    explicit EJPEGError(int code);
    int code() const { return code_; }

private:
    int code_;
};

// The media device refused a command.
class EMCIDeviceError : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
