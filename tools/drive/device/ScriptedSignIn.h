#pragma once

/// The scripted forms of the services that a sign-in needs. A test sets and reads their members.

#include "platform/GoogleIdentity.h"
#include "platform/WebView.h"

namespace pelorin {
struct BuildSettings;
}

namespace pelorin::drive {

/// Fetches nothing: an open page does only what it is told to.
class ScriptedWebView final : public WebView
{
public:
    explicit ScriptedWebView(Clock &clock);

    void initialise(const QObject *owner, Action done) override;
    bool open(const QUrl &page, const QRect &place) override;
    bool isOpen() const override { return !url.isEmpty(); }
    void setViewport(const QRect &place) override { viewport = place; }
    void close() override { url.clear(); }

    /// The open page loads, and posts \a data from its own origin.
    void loadAndPost(const QString &data);

    bool supported = true;
    int initialisations = 0;
    QUrl url;
    QRect viewport;

private:
    Clock &clock_;
};

class ScriptedGoogleIdentity final : public GoogleIdentity
{
public:
    ScriptedGoogleIdentity(Clock &clock, const BuildSettings &settings);

    /// With an ID token that the stand-in service accepts.
    static GoogleProfile profile(const QString &email, const QString &givenName, const QString &familyName);

    bool setup() override;
    void signIn() override;
    void signInSilently() override;
    void signOut() override;

    /// Whom the user picks in the account chooser; nobody, and the user cancels.
    std::optional<GoogleProfile> choice;
    /// Whom a silent sign-in finds.
    std::optional<GoogleProfile> remembered;
    int choosersShown = 0;

private:
    const BuildSettings &settings_;
    Timer outcome_;
};

} // namespace pelorin::drive
