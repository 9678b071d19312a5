#pragma once

#include "account/AccountRequests.h"
#include "account/AccountServices.h"
#include "account/Captcha.h"
#include "account/FormErrors.h"
#include "account/LoginDialog.h"
#include "account/WebSession.h"

namespace pelorin {

struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct ServicesAssembly;
struct UiAssembly;

/// The session, the login dialog and the captcha, connected to each other and to the layers below.
struct AccountAssembly {
    AccountAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                    ServicesAssembly &services);

    AccountRequests requests;
    FormErrors errors;
    Captcha captcha;
    AccountServices accountServices;
    WebSession session;
    LoginDialog loginDialog;

private:
    void informAnalytics(Analytics &analytics, const StoredLogin &stored);
};

} // namespace pelorin
