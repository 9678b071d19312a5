#pragma once

#include "platform/CredentialStore.h"

#include <QJsonObject>

namespace pelorin::drive {

/// A credential store that answers at once. Its entries are a JSON object, which it keeps in a file when
/// it is given one. That file is plain text: it is for test accounts only.
class ScriptedCredentials : public CredentialStore
{
public:
    explicit ScriptedCredentials(QString file = {});

    void read(const QString &name, const QObject *owner, Reply reply) override;
    void write(const QString &name, const QString &secret) override;
    void remove(const QString &name) override;

    const QJsonObject &entries() const { return entries_; }

private:
    void save() const;

    QString file_;
    QJsonObject entries_;
};

} // namespace pelorin::drive
