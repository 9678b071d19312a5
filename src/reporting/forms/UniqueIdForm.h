#pragma once

#include "platform/Clock.h"

namespace pelorin {

class DialogView;
class FormEditors;
class VesselForm;

struct VeskUniqueIdRecord {
    QString sname;
    QString flag;
    QString flagcode;
    QString stype;
    QString stypecode;
    /// Metres.
    double slength = 0;
    double swidth = 0;
};

/// A smaller form for a vessel, with a record of its own that is neither stored nor sent. No screen opens it.
class UniqueIdForm
{
public:
    UniqueIdForm(DialogView &dialogs, FormEditors &editors, VesselForm &vesselForm);
    Q_DISABLE_COPY_MOVE(UniqueIdForm)

    VeskUniqueIdRecord veskUniqueID;

    void doGetVeskUniqueID();
    void doBackToVeskUniqueID();
    void doVeskLengthWidth2();

private:
    Action backToForm();
    void putVeskUniqueID();
    void doVesselTypeScrollList2();
    void doFlagScrollList();

    DialogView &dialogs_;
    FormEditors &editors_;
};

} // namespace pelorin
