#pragma once

#include "account/deletion/AccountDeletion.h"
#include "account/google/FinishingForm.h"
#include "account/google/GoogleSignIn.h"
#include "account/recovery/PasswordRecovery.h"
#include "account/registration/EmailForm.h"
#include "account/registration/PlacePickers.h"
#include "account/registration/Registration.h"

namespace pelorin {

struct AccountAssembly;
struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct ServicesAssembly;
struct UiAssembly;

/// Registration, Google sign-in, password recovery and deletion, connected to the session and its dialog.
struct SignUpAssembly {
    SignUpAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                   ServicesAssembly &services, AccountAssembly &account);

    const FormEntry::Needs entries;
    RegistrationChoices choices;
    PlacePickers pickers;
    EmailForm emailForm;
    Registration registration;
    GoogleSignIn google;
    FinishingForm finishingForm;
    PasswordRecovery recovery;
    AccountDeletion deletion;

private:
    void connectRoads(WebSession &session, LoginDialog &login);
};

} // namespace pelorin
