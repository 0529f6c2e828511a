// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The names (without folder) of every entry of `folder` whose name matches
// the wildcard `pattern` with letter case ignored: files, folders, hidden and
// system entries alike, never "." or "..". Sorted with letter case ignored.
// A folder that does not exist or cannot be read gives an empty list. Names
// keep their bytes (see decodeFileName), so each opens the entry it names.
QStringList findEntries(const QString &folder, const QString &pattern);

} // namespace platform
