#pragma once

#include "support/Scenario.h"

namespace pelorin {

/// A scenario in which the user signs in, through the real login dialog.
class SignInScenario : public Scenario
{
protected:
    /// Launches, and dismisses the set-up wizard that a first launch offers.
    void launchToMainScreen()
    {
        launch();
        wait(wizardDelay);
        back();
    }

    /// Opens the dialog unless it is open, and taps Log in. The waiting action is still to come.
    void logIn(const QString &email, const QString &password)
    {
        if (dialog() != "login") {
            // The wizard would take the dialog's place.
            wait(wizardDelay);
            run("open dialog login");
        }
        fill("messageClip.bEmail", email);
        fill("messageClip.bPassword", password);
        tap("messageClip.fasaDown.bLogin");
    }

    /// Signs the demo account in, and waits until the welcome toast, which would take a tap, has gone.
    void signIn()
    {
        logIn(demo.email, demo.password);
        wait(4s);
    }

    void fill(const QString &entry, const QString &text)
    {
        tap(entry);
        type(text);
    }

    bool isSignedIn() { return state("signedIn").toBool(); }

    const standin::Account demo = standin::demoAccount();

private:
    static constexpr Millis wizardDelay = 1s;
};

} // namespace pelorin
