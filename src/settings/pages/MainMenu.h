#pragma once

#include "ui/touch/TapEntry.h"

namespace pelorin {

class Analytics;
class DialogView;
class ReportingState;
class SettingsDrawer;
class VesselList;
class VoyageForm;
class VoyagesList;
class WebPages;

/// The drawer's main page, whose rows lead to the other pages, to the vessels and voyages, and to the help.
class MainMenu
{
public:
    struct Needs {
        const WebPages &web;
        DialogView &dialogs;
        Analytics &analytics;
        const ReportingState &state;
        VesselList &vesselList;
        VoyageForm &voyageForm;
        VoyagesList &voyagesList;
        SettingsDrawer &drawer;
    };

    explicit MainMenu(const Needs &needs);
    Q_DISABLE_COPY_MOVE(MainMenu)

    void doHelp() { openHelp("/mobilehelp"); }
    void doHelpVesk() { openHelp("/pelorinhelp"); }
    /// The own position's options in a dialog, in place of their page. Nothing leads there yet.
    void doSettingsMyPositionNEW();

    /// Whether the vessel display filter hides anything, which marks its row.
    std::function<bool()> isFilterActive;

private:
    TapTable rows();
    void putClipMain(const View &page) const;
    void openHelp(const QString &path);

    Needs use_;
};

} // namespace pelorin
