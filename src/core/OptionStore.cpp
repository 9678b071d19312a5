#include "core/OptionStore.h"

#include "platform/Storage.h"

namespace pelorin {
namespace {

constexpr Millis savePeriod = 30s;

} // namespace

OptionStore::OptionStore(Storage &storage, Clock &clock, std::function<bool()> isactive)
    : storage_(storage)
    , isactive_(std::move(isactive))
    , saveOptionsInterval_(clock)
{}

void OptionStore::onLoad(const QString &key, Reader read)
{
    if (isLoaded_)
        read(storage_.option(key));
    readers_.emplaceBack(key, std::move(read));
}

void OptionStore::onSave(const QString &key, Writer write)
{
    writers_.emplaceBack(key, std::move(write));
}

void OptionStore::loadOptions()
{
    storage_.load();
    for (const auto &[key, read] : std::as_const(readers_))
        read(storage_.option(key));
    isLoaded_ = true;
    emit loaded();
}

void OptionStore::checkInitOptions()
{
    emit completing();
}

void OptionStore::saveOptions()
{
    if (isactive_())
        saveOptionsEvenInBackground();
}

void OptionStore::saveOptionsEvenInBackground()
{
    if (!isLoaded_)
        return;
    emit aboutToSave();
    for (const auto &[key, write] : std::as_const(writers_)) {
        if (const QJsonValue value = write(); !value.isUndefined())
            storage_.setOption(key, value);
    }
    storage_.commit();
}

void OptionStore::setSaveOptionsInterval()
{
    if (isactive_())
        saveOptionsInterval_.startRepeating(savePeriod, [this] { saveOptions(); });
    else
        saveOptionsInterval_.stop();
}

void OptionStore::clearOptions()
{
    isLoaded_ = false;
    storage_.clear();
    emit cleared();
}

} // namespace pelorin
