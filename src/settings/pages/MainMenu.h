#pragma once

#include "ui/touch/TapEntry.h"

namespace pelorin {

class SettingsDrawer;

/// The drawer's main page, whose rows lead to the other pages, to the vessels and voyages, and to the help.
class MainMenu
{
public:
    struct Needs {
        SettingsDrawer &drawer;
    };

    explicit MainMenu(const Needs &needs);
    Q_DISABLE_COPY_MOVE(MainMenu)

    /// Whether the vessel display filter hides anything, which marks its row.
    std::function<bool()> isFilterActive;

private:
    TapTable rows();
    void putClipMain(const View &page) const;

    Needs use_;
};

} // namespace pelorin
