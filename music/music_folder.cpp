#include "music/music_folder.h"

#include "platform/files/folder_search.h"

QString MusicFolder = QString::fromUtf8(BKE_MUSIC_FOLDER);

QStringList ListMp3Files(const QString &folder)
{
    return platform::findEntries(folder, QStringLiteral("*.mp3"));
}
