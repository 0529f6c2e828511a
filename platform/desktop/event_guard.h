// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace platform {

using Event = std::function<void()>;

// Every event of every control enters the program's handlers through here.
// An exception that escapes the outermost handler of a message is shown in the
// error box and the message loop goes on; whatever the handler changed before
// stays changed. Events fired from inside a running handler (a counter's change
// event, say) do not catch: their exception abandons the whole chain, as if
// the handlers had called one another directly.
void fire(const Event &event);

// Opens a fresh guard level for the nested message loop of a modal dialog, so
// that events handled while the dialog is open are guarded on their own, and
// counts the dialog as open (ModalState) while it lives.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope &) = delete;
    ModalLoopScope &operator=(const ModalLoopScope &) = delete;

private:
    int savedDepth_;
};

} // namespace platform
