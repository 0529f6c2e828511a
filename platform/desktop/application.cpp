// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/application.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/event_guard.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/held_keys.h"
#include "platform/desktop/modal_focus.h"
#include "platform/desktop/modal_state.h"
#include "platform/files/file_lock.h"
#include "platform/files/paths.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform {

// Empty until initialize() runs, so boxes shown before that have an empty caption.
QString Application::title_;

void Application::initialize(const QString &programFilePath)
{
    title_ = titleFromProgramPath(programFilePath);
}

const QString &Application::title() { return title_; }

QString Application::titleFromProgramPath(const QString &programFilePath)
{
    // Example: "/opt/x/KAAS.app.x" gives "KAAS.app.x", then "KAAS", then "Kaas". Only '/'
    // separates folders, and the first character keeps its case.
    QString name = programFilePath.mid(programFilePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString Application::errorBoxText(const QString &message)
{
    // The check compares characters: letters and digits sort after '.' and get a stop, so "Disk
    // full" becomes "Disk full.", while '!' and ')' sort before it.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void Application::showException(const QString &message)
{
    // The scope lets events that arrive while the box is open be guarded as new handlers.
    ModalLoopScope modal;
    desktop().showError(title_, errorBoxText(message));
}

void Application::terminate() { desktop().terminate(); }

void prepareApplication()
{
    // The title is fixed first so that any box opened by the later steps is captioned.
    Application::initialize(QCoreApplication::applicationFilePath());
    currentFolder(); // known by name from the start, should it be removed later
    registerFontSubstitutes();
    setLockWait(waitModally);
    actOnFreshPressesOnly();
    keepKeyboardWithModalBoxes();
    // If the style cannot be made, the current style stays.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
}

} // namespace platform
