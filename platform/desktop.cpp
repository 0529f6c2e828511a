/*
 * Picks the desktop that the message box, prompt and bell use: one installed with installDesktop,
 * else a Qt desktop made on first use. Each box runs inside a ModalLoopScope, so events during it
 * are guarded on their own.
 */
#include "platform/desktop.h"

#include "platform/application.h"
#include "platform/event_guard.h"
#include "platform/qt_desktop.h"

namespace platform {
namespace {

Desktop *installed = nullptr;

} // namespace

Desktop &desktop()
{
    // The Qt desktop is made on the first call. Installing nullptr makes later calls use it again.
    static QtDesktop real;
    return installed ? *installed : real;
}

void installDesktop(Desktop *desktop) { installed = desktop; }

void ShowMessage(const QString &text)
{
    ModalLoopScope modal;
    desktop().showMessage(Application::title(), text);
}

QString InputBox(const QString &caption, const QString &prompt, const QString &defaultText)
{
    ModalLoopScope modal;
    return desktop().inputBox(caption, prompt, defaultText);
}

void MessageBeep(unsigned /*type: every type sounds the desktop's bell*/)
{
    desktop().beep();
}

} // namespace platform
