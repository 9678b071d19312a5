#pragma once

#include "support/SignIn.h"

namespace pelorin {

/// A scenario that takes the app through its set-up, by the real dialogs.
class SetUpScenario : public SignInScenario
{
protected:
    /// Launches the app for the first time, and leaves it signed in with the panel at "ready".
    void launchReady(const QString &destination = "Piraeus")
    {
        launch();
        signIn();
        addVessel("ALBA", "237012345");
        setDestination(destination);
    }

    /// Saves a new vessel, which is then the selected one. The wizard or the list of vessels follows.
    void addVessel(const QString &name, const QString &mmsi)
    {
        run("open dialog vesselDetails");
        edit("bVesselName", name);
        edit("bMMSI", mmsi);
        press("fasaDown.bOK");
    }

    void setDestination(const QString &destination)
    {
        run("open dialog voyageDetails");
        edit("bDestination", destination);
        press("fasaUp.bClose");
    }

    /// Taps a control of the open dialog, and waits for what follows, be it two delays away.
    void press(const QString &control)
    {
        tap("messageClip." + control);
        wait(250ms);
    }

    /// Opens the editor of a form's row, types, and accepts.
    void edit(const QString &row, const QString &text)
    {
        press(row);
        type(text);
        press("bOK");
    }
};

} // namespace pelorin
