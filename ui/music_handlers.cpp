// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The music corner's handlers: listing the music folder and opening the
// picked file in the media-player bar.
#include "ui/tform1.h"

#include "music/music_folder.h"
#include "platform/desktop/dialogs.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"


void TForm1::btnOpenFolderClick(QObject *)
{
    const QString folder = MusicFolder;
    if (folder.isEmpty())
        return;
    Txtfolder->setCaption(folder);
    mp3list->setItems(ListMp3Files(folder));
}

void TForm1::mp3listClick(QObject *)
{
    if (mp3list->count() == 0)
        return;
    const int index = mp3list->selectedIndex();
    if (index < 0)
        return;
    const QString path = Txtfolder->caption() + mp3list->item(index)->text();
    if (!platform::isRegularFile(platform::systemPath(path))) {
        platform::ShowMessage(QStringLiteral("MP3 file \r\n") + path + QStringLiteral("\r\ndoes not exist!"));
        return;
    }
    MP3Player->close();
    MP3Player->setFileName(path);
    MP3Player->open();
}
