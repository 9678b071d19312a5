#pragma once

#include <QJsonObject>
#include <QMap>

namespace pelorin::standin {

/// All that the stand-in service knows and remembers.
struct Backend {
    /// The configuration reply. Its "challenge" is also the key against which reports are verified.
    QJsonObject configuration;
    /// The e-mail address of each session, by its cookie.
    QMap<QString, QString> sessions;
    /// Hears a line for each accepted report and each refusal.
    std::function<void(const QString &line)> announce = [](const QString &) {};
};

} // namespace pelorin::standin
