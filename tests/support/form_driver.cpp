// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/form_driver.h"

#include "platform/sound/gst_media_device.h"
#include "ui/board_controls.h"

#include <QFile>
#include <QTest>

FormDriver::FormDriver(HighscoreFile file)
{
    // Makes an empty list in the current folder only when asked and when there is none, so an
    // existing list is never truncated.
    if (file == HighscoreFile::CreateEmpty && !QFile::exists(QStringLiteral("highscores.txt"))) {
        QFile empty(QStringLiteral("highscores.txt"));
        if (!empty.open(QIODevice::WriteOnly))
            qFatal("cannot create highscores.txt");
    }
    // Builds the main form with the GStreamer media devices.
    form_ = std::make_unique<TForm1>(platform::gstMediaDevices());
    form_->show();
    form_->activateWindow();
    // Input sent through the window handle below needs the window active; a form that never
    // becomes active stops the test run.
    if (!QTest::qWaitForWindowActive(form_.get()))
        qFatal("the main window did not become active");
}

FormDriver::~FormDriver() = default;

// boardCell returns member pointers, applied here to the live form to reach a cell's square.
platform::Label *FormDriver::square(int cell) { return form_.get()->*boardCell(cell).square; }

platform::ImageBox *FormDriver::cellPicture(int cell) { return form_.get()->*boardCell(cell).picture; }

QPoint FormDriver::inWindow(QWidget *control, QPoint at) const
{
    // A negative x means no point was given: the control's centre is used.
    const QPoint local = at.x() < 0 ? control->rect().center() : at;
    // The QTest calls below send events to the window handle, so the point is mapped from the
    // control into window coordinates.
    return control->mapTo(control->window(), local);
}

void FormDriver::click(QWidget *control, QPoint at)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(control, at));
}

void FormDriver::doubleClick(QWidget *control, QPoint at)
{
    QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       inWindow(control, at));
}

void FormDriver::moveTo(QWidget *control, QPoint at)
{
    QTest::mouseMove(control->window()->windowHandle(), inWindow(control, at));
}

void FormDriver::clickSquares(std::initializer_list<int> cells)
{
    for (int cell : cells)
        clickSquare(cell);
}

void FormDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form_->windowHandle(), key, modifiers);
}

QString FormDriver::board()
{
    QString text;
    // Cells run from 1 to game::cellCount, one character each: x, o, "." for empty, or the raw
    // value otherwise.
    for (int cell = 1; cell <= game::cellCount; ++cell) {
        const std::string &value = game::cell(cell);
        if (value == "x.jpg")
            text += QLatin1Char('x');
        else if (value == "o.jpg")
            text += QLatin1Char('o');
        else if (value == "0")
            text += QLatin1Char('.');
        else
            text += QString::fromStdString(value);
    }
    return text;
}
