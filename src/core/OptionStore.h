#pragma once

#include "core/Stored.h"
#include "platform/Clock.h"

#include <QObject>

namespace pelorin {

class Storage;

/// Mirrors the components' fields between launches. It knows no feature: each component binds its own
/// fields in its constructor, and must still be alive at every later load and save.
///
/// A stored value of the wrong kind counts as missing. A key that nobody has bound keeps its value.
/// A field that is bound after loadOptions() is read at once.
class OptionStore : public QObject
{
    Q_OBJECT

public:
    using Reader = std::function<void(const QJsonValue &)>;
    /// QJsonValue::Undefined leaves the stored value as it is.
    using Writer = std::function<QJsonValue()>;
    template <typename Enum>
    using Texts = QList<std::pair<Enum, QString>>;

    /// \a isactive tells whether the app is in the foreground.
    OptionStore(
        Storage &storage, Clock &clock, std::function<bool()> isactive = [] { return true; });

    /// Reads and writes \a field, of any type that has a Stored<T>.
    template <typename T>
    void keep(const QString &key, T &field, std::type_identity_t<T> whenMissing = {})
    {
        readOnly(key, field, whenMissing);
        writeOnly(key, field);
    }

    /// As keep(), but a stored 0 or empty text counts as missing too.
    template <typename T>
    void keepNonEmpty(const QString &key, T &field, std::type_identity_t<T> whenMissing)
    {
        onLoad(key, [&field, whenMissing](const QJsonValue &value) {
            const T stored = fromStored<T>(value).value_or(T{});
            field = stored == T{} ? whenMissing : stored;
        });
        writeOnly(key, field);
    }

    /// Keeps an enumerator as its text. Any other text counts as missing.
    template <typename Enum>
    void keepEnum(const QString &key, Enum &field, Enum whenMissing,
                  const std::type_identity_t<Texts<Enum>> &texts)
    {
        using Row = std::pair<Enum, QString>;
        onLoad(key, [&field, whenMissing, texts](const QJsonValue &value) {
            const auto row = std::ranges::find(texts, value.toString(), &Row::second);
            field = row == texts.end() ? whenMissing : row->first;
        });
        onSave(key, [&field, texts] {
            const auto row = std::ranges::find(texts, field, &Row::first);
            return row == texts.end() ? QJsonValue() : row->second;
        });
    }

    template <typename T>
    void readOnly(const QString &key, T &field, std::type_identity_t<T> whenMissing = {})
    {
        onLoad(key, [&field, whenMissing](const QJsonValue &value) {
            field = fromStored<T>(value).value_or(whenMissing);
        });
    }

    template <typename T>
    void writeOnly(const QString &key, T &field)
    {
        onSave(key, [&field] { return toStored(field); });
    }

    /// For a key with rules of its own; see fromStored() and toStored(). They run in the order of binding.
    void onLoad(const QString &key, Reader read);
    void onSave(const QString &key, Writer write);

    /// Reads every bound key, once, at launch. Nothing is saved before.
    void loadOptions();
    /// Lets the owners complete what was loaded.
    void checkInitOptions();
    /// Does nothing while the app is in the background.
    void saveOptions();
    /// For what must outlast an end in the background: a position report, the stop of reporting, the exit.
    void saveOptionsEvenInBackground();
    /// Starts the periodic save afresh while the app is active, and stops it otherwise.
    void setSaveOptionsInterval();
    /// Empties the store, so that the next launch is a first one. This run saves nothing more.
    void clearOptions();

signals:
    /// Every bound field has been read.
    void loaded();
    /// checkInitOptions() runs: the moment for defaults that depend on other fields or on the device.
    void completing();
    /// The fields are about to be written.
    void aboutToSave();
    void cleared();

private:
    Storage &storage_;
    std::function<bool()> isactive_;
    Timer saveOptionsInterval_;
    QList<std::pair<QString, Reader>> readers_;
    QList<std::pair<QString, Writer>> writers_;
    bool isLoaded_ = false;
};

} // namespace pelorin
