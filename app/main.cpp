// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the composition root. It picks the real desktop (Qt's dialogs
// and message loop) and the real sound device (GStreamer, started on the
// music corner's first use), hands them to the window and runs the loop.
#include "platform/desktop/application.h"
#include "platform/desktop/qt_desktop.h"
#include "platform/desktop/translation.h"
#include "platform/sound/gst_media_device.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The desktop file's name: Wayland's app_id, by which desktops find the
    // game's launcher, name and icon (under X the desktop file names the
    // window's class with StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.kaasmakers.boterkaaseneieren"));
    // The translations are built in (bke_translations), never read from a file.
    platform::installTranslation(QLocale::system().uiLanguages(), {QStringLiteral(":/translations")});
    platform::prepareApplication();
    platform::QtDesktop desktop;
    platform::installDesktop(&desktop);
    TForm1 form(platform::gstMediaDevices());
    form.show();
    form.activateWindow();
    return application.exec();
}
