#pragma once

#include "reporting/search/SearchChannel.h"
#include "ui/entry/TextField.h"

namespace pelorin {

class GlobalSearch;

/// The field of the main search, and the type-ahead that runs the global search once its text has come to
/// rest. A search screen places the field, sets `issearch` and reports on the soft keyboard.
///
/// Enter ends the typing only in an empty field. Losing the focus, and every other key, change nothing:
/// the type-ahead goes on until the soft keyboard has gone.
class MainSearch : public QObject
{
public:
    struct Needs {
        Surface &surface;
        Clock &clock;
        SearchChannel &channel;
        GlobalSearch &globalSearch;
    };

    explicit MainSearch(const Needs &needs);

    void assignSearchFocus() { stSearch.mySetFocus(); }
    void onSearchKeyActivate();
    void onSearchKeyDeactivate();

    TextField stSearch;
    /// A search screen is open.
    bool issearch = false;
    /// The soft keyboard is up for the field, or has only just gone.
    bool issearchactive = false;
    /// The scope that a search takes when it has none.
    SearchScope lasttextsearchfilter = SearchScope::None;

private:
    void loadSearchTimeout();

    Needs use_;
    QString searchedText_;
    QString polledText_;
    Timer poll_;
};

} // namespace pelorin
