// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A small file system of its own for a test: mounted in a mount namespace
// private to the test process (made on first use), so that nothing of it is
// seen outside and it goes when the process ends. Needs root; where it
// cannot be had, ok() is false and why() says so, for the test's QSKIP.
class ScratchMount {
public:
    // type: "tmpfs" (options such as "size=64k") or "ramfs".
    ScratchMount(const char *type, const char *options);
    ~ScratchMount();
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool ok() const { return mounted_; }
    QByteArray why() const { return why_; }
    QString path(const QString &name = {}) const;

private:
    QByteArray folder_;
    bool mounted_ = false;
    QByteArray why_;
};
