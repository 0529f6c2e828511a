// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// A key held down repeats. The keys that play a square or answer a box
// (Space, Enter on either keyboard, Escape) act on a fresh press only: their
// repeats are dropped before any window sees them, so a key held at a
// round's end neither closes its box unread nor plays on into the next
// round. Other keys repeat as usual (a held arrow moves on, a held letter
// types on). Installed once on the running application.
void actOnFreshPressesOnly();

} // namespace platform
