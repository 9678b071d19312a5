#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class DialogView;
class Documents;
class LineEditor;
class MyVoyages;
class OptionStore;
class PermissionFlows;
class ReportingState;
struct Units;

/// Lets the user review, rename, delete and export the recorded voyages.
///
/// The selected voyage is also the one that reporting records into. So the list does not open while
/// reporting is on, and a start closes it and the dialogs that it leads to.
class VoyagesList : public QObject
{
public:
    struct Needs {
        Clock &clock;
        const Documents &documents;
        OptionStore &store;
        const Units &units;
        DialogView &dialogs;
        LineEditor &lineEditor;
        PermissionFlows &permissions;
        const ReportingState &state;
        MyVoyages &voyages;
    };

    explicit VoyagesList(const Needs &needs);

    /// Saves, and opens the list a moment later; while reporting, says at once why it cannot.
    void showMyVoyages();

private:
    void defineList();
    void defineEditors();
    void defineExport();
    TapSteps backToList();
    TapSteps unlessReporting(Action change);
    void closeForReporting();

    void addListMyVoyages();
    void addRows(int count, Timer &nextBatch);
    void selectRow(int row);
    void putSelection();
    int voyageAt(int row) const;
    int selectedRow() const;
    QString selectedName() const;

    void doDeleteVoyage();
    void doRenameVoyage();
    void exportVoyageGPX(int number);
    void exportVoyageGPXAfterPermissions(int number);

    Needs use_;
    Timer opening_;
    /// The number of the voyage whose export waits for the permission.
    int exportPos_ = 0;
};

} // namespace pelorin
