#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class Analytics;
class Clipboard;
class Identity;
class LoginDialog;
class SettingsDrawer;
class Toast;
class WebPages;
class WebSession;

/// The page that shows who is signed in, and leads to all that can be done with the account.
class AccountPage : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clipboard &clipboard;
        const Identity &identity;
        Toast &toast;
        const WebPages &web;
        Analytics &analytics;
        WebSession &session;
        LoginDialog &loginDialog;
        SettingsDrawer &drawer;
    };

    explicit AccountPage(const Needs &needs);

    void doTerms();

signals:
    void registrationRequested();
    void deletionRequested();

private:
    TapTable taps();
    TapSteps logIn();
    TapSteps copyEmail();
    void putClipLogin(const View &page) const;

    Needs use_;
};

} // namespace pelorin
