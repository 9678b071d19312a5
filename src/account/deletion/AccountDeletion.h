#pragma once

#include "account/FormEntry.h"
#include "account/deletion/DeletionReason.h"

namespace pelorin {

class AccountRequests;
class StatusIndicator;
class StoredLogin;
class Toast;
class WebHost;
class WebSession;

/// The dialog in which a signed-in user deletes the account, and its request.
///
/// Its choices and its scroll position last until the app ends.
class AccountDeletion : public QObject
{
public:
    struct Needs {
        FormEntry::Needs entries;
        HttpClient &http;
        WebHost &host;
        const StoredLogin &stored;
        Toast &toast;
        StatusIndicator &indicator;
        DialogView &dialogs;
        const AccountRequests &requests;
        WebSession &session;
    };

    explicit AccountDeletion(const Needs &needs);

    void doShowDeleteAccount();

private:
    TapTable taps();
    void choose(const DeletionReason::Row &row);
    void saveScrollPosition();
    void showDeleteAccount();
    void addRows();
    void drawTicks();

    /// Empty when the form will do.
    QString objection() const;
    void doLoadDeleteAccount();
    FormFields fields() const;
    void completeDeleteAccountHandler(const QByteArray &body);
    void loaderIOErrorHandlerDeleteAccount();
    void tell(const QString &text);

    Needs use_;
    DeletionReason reason_;
    FormEntry userInput_;
    FormEntry password_;
    bool customerSupportDeleteAccount_ = false;
    bool confirmDeleteAccount_ = false;
    double deleteAccountPreviousScrollPosition_ = 0;
};

} // namespace pelorin
