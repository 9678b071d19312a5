#pragma once

#include "reporting/forms/AccountVesselImport.h"
#include "reporting/forms/BoatRegistration.h"
#include "reporting/forms/EtaEditor.h"
#include "reporting/forms/FormEditors.h"
#include "reporting/forms/SetUpWizard.h"
#include "reporting/forms/UniqueIdForm.h"
#include "reporting/forms/VesselForm.h"
#include "reporting/forms/VesselList.h"
#include "reporting/forms/VoyageForm.h"

namespace pelorin {

class ReportingEngine;
struct AccountAssembly;
struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct ReportingAssembly;
struct ServicesAssembly;
struct UiAssembly;

/// The set-up wizard and the vessel and voyage forms, connected to each other and to the layers below.
struct FormsAssembly {
    FormsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                  ServicesAssembly &services, AccountAssembly &account, ReportingAssembly &reporting,
                  ReportingEngine &engine);

    FormEditors editors;
    VesselList vesselList;
    SetUpWizard wizard;
    VesselForm vesselForm;
    EtaEditor etaEditor;
    VoyageForm voyageForm;
    UniqueIdForm uniqueIdForm;
    BoatRegistration registration;
    AccountVesselImport accountVessel;

private:
    void linkDialogs(DialogView &view);
    void followSession(WebSession &session);
    void linkReporting(ReportingAssembly &reporting, ReportingEngine &engine);
    void serveMainScreen(UiAssembly &ui);
};

} // namespace pelorin
