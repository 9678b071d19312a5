#pragma once

#include <QString>

namespace pelorin {

class DialogView;
class Handout;
class Identity;

/// The dialogs that show a tester how this device and this installation are known, and the test dialog.
class IdDialogs
{
public:
    IdDialogs(DialogView &dialogs, Identity &identity, Handout &handout);
    Q_DISABLE_COPY_MOVE(IdDialogs)

    /// Also copies the id.
    void showDeviceID();
    void showInstallID();
    /// Shows the fingerprint, in the dialog of the device id.
    void showFpt();
    void showHiddenMessage();

private:
    void show(const QString &id, const QString &value);

    DialogView &dialogs_;
    Identity &identity_;
    Handout &handout_;
};

} // namespace pelorin
