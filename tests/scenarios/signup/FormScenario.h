#pragma once

#include "support/SignIn.h"

namespace pelorin {

/// A scenario in the account's forms.
struct FormScenario : SignInScenario {
    using Fields = QMap<QString, QString>;

    /// Made of all that a form's encoding can get wrong.
    const QString awkwardPassword = QStringLiteral("a&b=1 %41+ ñß水");

    void press(const QString &control) { tap("messageClip." + control); }

    void pressInAccountPage(const QString &control)
    {
        run("open page clipLogin");
        tap("leftClip." + control);
    }

    /// Takes the first find of the picker behind \a box.
    void pick(const QString &box, const QString &query)
    {
        fill(box, query);
        wait(2s);
        press("clip1");
    }

    /// Empty while the error bar is hidden.
    QString error() { return isVisible("fasaDown.messageClip") ? text("fasaDown.message_text") : QString(); }
    bool isBusy() { return isVisible("messageClip.loadingClip"); }

    void expectSent(Route route, const Fields &fields)
    {
        const standin::Fields form = service.last(route).form;
        for (const auto &[name, value] : fields.asKeyValueRange())
            EXPECT_EQ(form[name], value) << qPrintable(name);
    }
};

} // namespace pelorin
