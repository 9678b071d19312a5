#pragma once

#include "core/OptionStore.h"
#include "drive/device/VirtualClock.h"
#include "platform/Storage.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace pelorin {

/// The fixture for what is kept between launches: one data folder, and an option store on it.
class StoreTest : public testing::Test
{
protected:
    StoreTest() { restart(); }

    /// Drops the store with all that is bound to it, unsaved, and makes one that has not loaded yet.
    void restart()
    {
        store.reset();
        storage.emplace(folder.path(), Storage::Durability::Kill);
        store.emplace(*storage, clock, [this] { return isactive; });
    }

    /// Restarts on a store that holds \a options.
    void restartWith(const QJsonObject &options)
    {
        storage->clear();
        for (const QString &key : options.keys())
            storage->setOption(key, options.value(key));
        storage->commit();
        restart();
    }

    void load()
    {
        store->loadOptions();
        store->checkInitOptions();
    }

    /// What a launch would find now.
    QJsonValue onDisk(const QString &key) const
    {
        Storage other(folder.path());
        other.load();
        return other.option(key);
    }

    QTemporaryDir folder;
    drive::VirtualClock clock{QDateTime::fromString("2024-03-05T12:30:05Z", Qt::ISODate), 1};
    bool isactive = true;
    std::optional<Storage> storage;
    std::optional<OptionStore> store;
};

} // namespace pelorin
