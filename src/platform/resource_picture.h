#pragma once

#include <QPixmap>
#include <QString>

namespace tonvista {

// A picture among the program's resources, read once and shared for the rest of the run.
// While it cannot be found the result is null, and the next call looks for it again.
QPixmap resourcePicture(const QString &fileName);

inline QPixmap yellowfretboard1()
{
    return resourcePicture(QStringLiteral("yellowfretboard.png"));
}
inline QPixmap guitarneck()
{
    return resourcePicture(QStringLiteral("guitarneck.png"));
}

} // namespace tonvista
