#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace pelorin {

/// The device's secure store of named secrets.
///
/// An implementation never blocks, carries requests out in the order they were made, and puts no secret
/// into a plain file. A write or a removal that fails is dropped: the secret then lasts for this run only.
class CredentialStore
{
public:
    using Reply = std::function<void(const std::optional<QString> &secret)>;

    CredentialStore() = default;
    virtual ~CredentialStore() = default;
    Q_DISABLE_COPY_MOVE(CredentialStore)

    /// Calls \a reply once, at once or later, unless \a owner has died. No value does not prove that there
    /// is no entry: a locked store answers the same.
    virtual void read(const QString &name, const QObject *owner, Reply reply) = 0;
    virtual void write(const QString &name, const QString &secret) = 0;
    virtual void remove(const QString &name) = 0;
};

} // namespace pelorin
