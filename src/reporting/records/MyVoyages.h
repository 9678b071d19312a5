#pragma once

#include "reporting/records/VoyageRecord.h"

#include <QStringList>

#include <functional>

namespace pelorin {

class OptionStore;
class Storage;

/// The recorded voyages, numbered from 1, oldest first. Each is a journal of the storage, so neither a
/// launch nor a save costs more as the points grow. A change is written by the next save of the options.
class MyVoyages
{
public:
    MyVoyages(OptionStore &store, Storage &storage);
    Q_DISABLE_COPY_MOVE(MyVoyages)

    const QList<VoyageRecord> &myVoyagesList() const { return myVoyagesList_; }
    /// Null for a number that is not in the list.
    const VoyageRecord *voyage(int number) const;
    /// Reads all points of a voyage, saved or not, but those that cannot be read. No value when the store
    /// cannot be reached, or without such a voyage. A speed that was not stored is not a number.
    std::optional<QList<VoyagePoint>> positions(int number) const;

    /// The voyage that is being recorded or that the user has picked; 0 is none.
    int myVoyageSelected() const { return myVoyageSelected_; }
    const VoyageRecord *selectedVoyage() const { return voyage(myVoyageSelected_); }
    /// A number that is not in the list selects none.
    void select(int number);

    /// Appends a voyage that has no points yet, and selects it.
    void add(const VoyageRecord &voyage);

    // These three do nothing while no voyage is selected.

    /// Also brings the totals up to date. A distance that is not finite counts as 0.
    void appendPoint(VoyagePoint point, double maxspeed);
    void renameSelected(const QString &name);
    /// Leaves none selected.
    void deleteSelected();

private:
    using Edit = std::function<void(VoyageRecord &, const QString &journal)>;

    std::optional<QList<VoyagePoint>> pointsOf(const QString &journal) const;
    void readVoyages();
    void editSelected(const Edit &edit);

    Storage &storage_;
    QList<VoyageRecord> myVoyagesList_;
    /// The journal of each voyage.
    QStringList journals_;
    int myVoyageSelected_ = 0;
};

} // namespace pelorin
