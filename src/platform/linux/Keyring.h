#pragma once

#include "platform/CredentialStore.h"

#include <QObject>

namespace QKeychain {
class Job;
}

namespace pelorin {

/// The desktop's Secret Service. Each data folder has entries of its own, so that a trial run never
/// replaces the password of the real account.
class Keyring : public CredentialStore
{
public:
    explicit Keyring(const QString &dataDir);
    /// Gives the requests that are still under way a moment to finish.
    ~Keyring() override;

    void read(const QString &name, const QObject *owner, Reply reply) override;
    void write(const QString &name, const QString &secret) override;
    void remove(const QString &name) override;

    /// Requests wait, in their order, until each hold() has had its release(): the first one loads the
    /// keyring's libraries, which would otherwise delay the first frame, and registers GLib's types,
    /// which must not happen while another thread registers them too (GLib can then deadlock).
    void hold() { ++holds_; }
    void release();

private:
    void start(QKeychain::Job *job, const QString &name);

    QString service_;
    int unfinished_ = 0;
    int holds_ = 0;
    QList<QKeychain::Job *> held_; // with their keys set, not started
    QObject context_;
};

} // namespace pelorin
