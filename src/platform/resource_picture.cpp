/*
 * Loads pictures from the Qt resources through QPixmapCache, keyed by their ":/" path; a failed
 * load is not cached.
 */
#include "resource_picture.h"

#include <QPixmapCache>

namespace tonvista {

QPixmap resourcePicture(const QString &fileName)
{
    const QString path = QStringLiteral(":/") + fileName;
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture) && picture.load(path))
        QPixmapCache::insert(path, picture);
    return picture;
}

} // namespace tonvista
