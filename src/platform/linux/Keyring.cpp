/*
 * Turns each request into a QKeychain job and passes it to start(), which either runs it or queues
 * it in held_ while a hold is in place. The last release() starts the queue in order. unfinished_
 * counts the jobs that have started but not finished, and the destructor waits on it.
 */
#include "platform/linux/Keyring.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace pelorin {
namespace {

constexpr std::chrono::seconds patienceAtExit{2};

} // namespace

Keyring::Keyring(const QString &dataDir)
    : service_("Pelorin " + QDir(dataDir).absolutePath())
{}

Keyring::~Keyring()
{
    // These jobs were never started, so they would never delete themselves.
    qDeleteAll(std::exchange(held_, {}));
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(patienceAtExit);
    // The timer also wakes the wait, so it ends after two seconds even if no job answers.
    while (unfinished_ > 0 && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void Keyring::read(const QString &name, const QObject *owner, Reply reply)
{
    auto *job = new QKeychain::ReadPasswordJob(service_);
    QObject::connect(job, &QKeychain::Job::finished, owner, [job, reply = std::move(reply)] {
        // Any error, a missing entry included, reaches the caller as an empty optional.
        reply(job->error() == QKeychain::NoError ? std::optional(job->textData()) : std::nullopt);
    });
    start(job, name);
}

void Keyring::write(const QString &name, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(secret);
    start(job, name);
}

void Keyring::remove(const QString &name)
{
    start(new QKeychain::DeletePasswordJob(service_), name);
}

void Keyring::release()
{
    // After two holds, the first release() only brings the count from 2 to 1 and the second starts
    // the jobs. One without a hold does nothing.
    if (holds_ == 0 || --holds_ > 0)
        return;
    for (QKeychain::Job *job : std::exchange(held_, {}))
        start(job, job->key());
}

/// A job deletes itself when it has finished, and not before: the service may still answer it.
void Keyring::start(QKeychain::Job *job, const QString &name)
{
    job->setKey(name);
    if (holds_ > 0)
        return held_.append(job);
    ++unfinished_;
    // The connection ends with context_, so a job that outlives the keyring does not touch its
    // counter.
    QObject::connect(job, &QKeychain::Job::finished, &context_, [this] { --unfinished_; });
    job->start();
}

} // namespace pelorin
