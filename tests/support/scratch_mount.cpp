// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scratch_mount.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The test process's own mount namespace, where nothing propagates back.
bool privateNamespace(QByteArray &why)
{
    // The outcome is kept for the whole process: -1 means not yet tried, 0 means success, and any
    // other value is the saved errno. This makes unshare run at most once.
    static int error = -1;
    if (error < 0) {
        error = 0;
        // Making every mount below "/" private keeps the mounts made later from propagating out of
        // this namespace.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            error = errno;
    }
    // The reason is written again on every call, so each failing ScratchMount carries it.
    if (error != 0)
        why = QByteArray("no private mount namespace: ") + std::strerror(error);
    return error == 0;
}

} // namespace

ScratchMount::ScratchMount(const char *type, const char *options)
{
    // The check for root comes first, so an unprivileged run never tries to unshare.
    if (::geteuid() != 0) {
        why_ = "mounting a file system needs root";
        return;
    }
    if (!privateNamespace(why_))
        return;
    // mkdtemp fills in the XXXXXX in place, so folder then holds the real name.
    char folder[] = "/tmp/bke-mount-XXXXXX";
    if (!::mkdtemp(folder)) {
        why_ = QByteArray("no folder to mount on: ") + std::strerror(errno);
        return;
    }
    // folder_ is set before mounting, so the destructor removes the folder even when the mount
    // fails.
    folder_ = folder;
    if (::mount("none", folder, type, 0, options) != 0) {
        why_ = QByteArray("cannot mount ") + type + ": " + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

ScratchMount::~ScratchMount()
{
    // MNT_DETACH detaches the mount even while files in it are still open, and then the empty
    // folder is removed.
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
    if (!folder_.isEmpty())
        ::rmdir(folder_.constData());
}

QString ScratchMount::path(const QString &name) const
{
    const QString folder = QString::fromLocal8Bit(folder_);
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}
