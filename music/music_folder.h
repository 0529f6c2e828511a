#pragma once

#include <QString>

namespace platform {
class ListBox;
}

// The folder whose MP3 files the music corner lists: an absolute path ending
// in "/", fixed when the program is built. Tests point it at a folder of
// their own.
extern QString MusicFolder;

// Fills items with the names (without folder) of the entries of folder that
// match "*.mp3" with letter case ignored: files, folders and hidden entries
// alike, sorted with letter case ignored. A missing folder leaves it empty.
void ListMp3Files(const QString &folder, platform::ListBox &items);
