// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/event_guard.h"

#include "platform/desktop/application.h"
#include "platform/desktop/modal_state.h"
#include "platform/errors/exceptions.h"

namespace platform {
namespace {

// The number of fire calls running on the stack; ModalLoopScope sets it to zero while a box is
// open.
int handlerDepth = 0;

struct DepthCounter {
    DepthCounter() { ++handlerDepth; }
    ~DepthCounter() { --handlerDepth; }
};

} // namespace

void fire(const Event &event)
{
    if (!event)
        return;
    // A nested call runs unguarded, so its exception passes up to the outermost fire and only one
    // error box is shown. DepthCounter's destructor still lowers the depth when an exception is
    // thrown.
    if (handlerDepth > 0) {
        DepthCounter inHandler;
        event();
        return;
    }
    try {
        DepthCounter inHandler;
        event();
    } catch (const Exception &error) {
        Application::showException(error.message());
    } catch (const std::exception &error) {
        Application::showException(QString::fromLocal8Bit(error.what()));
    }
}

ModalLoopScope::ModalLoopScope() : savedDepth_(handlerDepth)
{
    // With the depth at zero, a handler fired during the box gets its own guard; the saved depth
    // is restored when the box closes.
    handlerDepth = 0;
    ++ModalState::instance().depth_;
}

ModalLoopScope::~ModalLoopScope()
{
    handlerDepth = savedDepth_;
    // allClosed is emitted only when the last nested box has closed.
    if (--ModalState::instance().depth_ == 0)
        emit ModalState::instance().allClosed();
}

} // namespace platform
