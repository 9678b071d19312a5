#pragma once

#include "support/SignIn.h"

namespace pelorin {

/// A scenario in which the user types into the search field of a list.
class SearchScenario : public SignInScenario
{
protected:
    /// By then a type-ahead has acted on a text, even if its field has only just got the focus.
    static constexpr Millis restingTime = 1600ms;

    /// Signs in, and goes from the wizard to the list of the user's own vessel.
    void launchToSearch()
    {
        launch();
        wait(2s);
        signIn();
        tap("messageClip.bStep2");
        ASSERT_EQ(dialog(), "selectMyVessel");
    }

    /// Types as a user would, tapping the field first in case it has lost the focus.
    void search(const QString &text)
    {
        tap("longListUp.longlist");
        type(text);
        wait(restingTime);
    }

    /// The first lines of the rows.
    QStringList rows()
    {
        QStringList lines;
        const auto next = [&] { return QStringLiteral("messageClip.clip%1.line1").arg(lines.size() + 1); };
        while (isVisible(next()))
            lines.append(text(next()));
        return lines;
    }
};

} // namespace pelorin
