#include "music/music_folder.h"

#include "platform/files/folder_search.h"
#include "platform/controls/list_box.h"

QString MusicFolder = QString::fromUtf8(BKE_MUSIC_FOLDER);

void ListMp3Files(const QString &folder, platform::ListBox &items)
{
    items.setItems(platform::findEntries(folder, QStringLiteral("*.mp3")));
}
