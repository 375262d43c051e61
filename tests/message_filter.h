#pragma once
// Drops the lines the offscreen platform prints for what it cannot do (size hints for every window
// shown, raising a window); all else passes.

#include <QString>
#include <QtGlobal>

namespace tonvista::testing {

inline void installOffscreenMessageFilter()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message.contains(QLatin1String("does not support propagateSizeHints")) ||
            message.contains(QLatin1String("does not support raise()")))
            return;
        previous(type, context, message);
    });
}

} // namespace tonvista::testing
