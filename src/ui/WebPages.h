#pragma once

#include <QString>

namespace pelorin {

class Browser;
class WebHost;

/// Opens pages of the service's web site in the system browser. A failure goes unreported.
class WebPages
{
public:
    WebPages(Browser &browser, const WebHost &host);

    void doTerms() const { open("/en/p/terms"); }
    void doPrivacy() const { open("/en/p/privacy-policy"); }
    void doUser() const { open("/en/p/user-agreement"); }
    void doGoToWebsite() const { open({}); }
    void doLearnMore() const { open("/en/p/satellite-ais"); }
    void doParticipate() const { open("/en/p/expand-coverage"); }
    void doForgotPasswordOld() const { open("/en/users/resetpass"); }
    /// Any page of the web host.
    void open(const QString &path) const;
    /// Any web address.
    void doOpenLink(const QString &address) const;

private:
    Browser &browser_;
    const WebHost &host_;
};

} // namespace pelorin
