#pragma once

#include "dialogs/Dialog.h"

#include <QHash>
#include <QObject>

namespace pelorin {

class DialogView;

/// The search field that all long lists share, and the type-ahead that acts once its text has come to rest.
class SearchList : public QObject
{
public:
    struct TypeAhead {
        /// A shorter text only removes the rows.
        int minimumLength = 1;
        /// Fills the list for the field's text. Without it, the list is not polled.
        Action refresh;
    };

    static constexpr Millis firstPoll = 1000ms;
    static constexpr Millis pollPeriod = 500ms;

    SearchList(Surface &surface, Clock &clock, DialogView &dialogs);

    /// Openers empty it, or give it the focus, which starts the polling.
    TextField stLongList;

    /// Defines a dialog that has the search field in its header `longListUp`.
    void define(Dialog dialog, TypeAhead typeAhead);
    /// To be called when the open list has new rows: shows the nothing-found notice if it has none.
    void rowsChanged();

private:
    bool restartPolling();
    void poll(const QString &id);
    void actOn(const QString &text, const TypeAhead &typeAhead);
    void showSearchIcon();

    DialogView &dialogs_;
    QHash<QString, TypeAhead> typeAheads_;
    QString searchTypeTimeoutString_;
    QString lastSearchTypeTimeoutString_;
    Timer searchTypeTimeoutPU_;
};

} // namespace pelorin
