// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tform1.h"

#include "game/computer_levels.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/modal_state.h"
#include "platform/pictures/jpeg_picture.h"
#include "platform/controls/colours.h"
#include "ui/form_layout.h"

#include <QFile>

#include <QCoreApplication>

namespace {

QString windowCaption()
{
    // The title and the credit are translated apart, with 18 spaces between them.
    return QCoreApplication::translate("Window", "Boter, kaas en eieren") + QString(18, QLatin1Char(' '))
           + QCoreApplication::translate("Window", "door de kaasmakers van 2026");
}

// The window opens at this place and outer size; the client area is the
// outer size less a classic sizeable frame and caption bar.
constexpr QPoint windowPlace{25, 103};
// The resize below gives a client area of 1225 - 2*8 = 1209 by 557 - 2*8 - 23 = 518 pixels, so
// neither side is below controlsExtent (1209 by 513).
constexpr QSize windowOuterSize{1225, 557};
constexpr int classicFrameWidth = 8;
constexpr int captionHeight = 23;
// Scroll bars appear when the client area is smaller than this.
constexpr QSize controlsExtent{1209, 513};

// Reads a whole resource file into memory for the JPEG decoder.
QByteArray resource(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TForm1::TForm1(platform::MediaDeviceFactory mediaDevices, QWidget *parent)
    : platform::Form(parent), mediaDevices_(std::move(mediaDevices))
{
    setWindowTitle(windowCaption());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    setColor(platform::colours::clSkyBlue);
    setClientExtent(controlsExtent);
    move(windowPlace);
    resize(windowOuterSize.width() - 2 * classicFrameWidth,
           windowOuterSize.height() - 2 * classicFrameWidth - captionHeight);

    // build creates every control, and the fields stay nullptr until it runs, so each step below
    // that touches a control must come after it.
    form_layout::build(*this);
    // Each picture is decoded to the size its box got from the layout.
    Image1->setPicture(platform::jpeg::decodeTopLeft(resource(QStringLiteral(":/pictures/turn_o.jpg")),
                                                     Image1->size()));
    Image2->setPicture(platform::jpeg::decodeTopLeft(resource(QStringLiteral(":/pictures/turn_x.jpg")),
                                                     Image2->size()));
    btnOpenFolder->setGlyph(QImage(QStringLiteral(":/pictures/glyph.bmp")));
    Button1->setFocus();
    announcer_ = new platform::Announcer(client());
    // The combo's index is taken as the Level's underlying value.
    cmbLevel->setCurrentIndex(int(game::Level::Normal));
    setUpBoardKeys();
    describeForScreenReaders();

    computerPause_.setSingleShot(true);
    // The timeout starts computerMoves through platform::fire, the same way the constructor's last
    // line starts FormCreate.
    connect(&computerPause_, &QTimer::timeout, this, [this] { platform::fire([this] { computerMoves(); }); });
    connect(&platform::ModalState::instance(), &platform::ModalState::allClosed, this, &TForm1::dialogsClosed);

    onActivate = [this] { FormActivate(this); };
    onClick = [this] { FormClick(this); };
    onDigitKey = [this](int digit) { digitKey(digit); };
    // FormCreate comes last, once every control, picture, timer and window handler above is in
    // place.
    platform::fire([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::FormClick(QObject *)
{
    platform::MessageBeep(0);
}
