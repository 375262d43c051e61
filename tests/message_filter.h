#pragma once
// Drops the one line the offscreen platform prints for every window shown; all else passes.

#include <QString>
#include <QtGlobal>

namespace tonvista::testing {

inline void installOffscreenMessageFilter()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message.contains(QLatin1String("does not support propagateSizeHints")))
            return;
        previous(type, context, message);
    });
}

} // namespace tonvista::testing
