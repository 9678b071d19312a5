#pragma once

#include "platform/View.h"

#include <QObject>

namespace pelorin {

class Clipboard;
class Clock;
class OptionStore;
class Surface;
class Toast;
class WebHost;

enum class DebugMode {
    Off,
    Log,
    /// One of the console's read-outs: the field shows, but messageLog() adds nothing to it.
    ReadOut,
};

/// The hidden log that is laid over the app. It lives in memory only.
///
/// Whoever looks at the screen can read it, so no line may hold a password, a token or a cookie.
class ScreenLog : public QObject
{
public:
    struct Needs {
        Clock &clock;
        Surface &surface;
        Clipboard &clipboard;
        OptionStore &store;
        WebHost &host;
        Toast &toast;
        View layer;
    };

    explicit ScreenLog(const Needs &needs);

    /// Each drops its line while its channel is off.
    void messageLog(const QString &line);
    void messageLogFirebase(const QString &line);
    void messageLogFCM(const QString &line);

    /// Shows the field and turns messageLog() on.
    void startLog();
    /// Turns messageLog() off, and hides and empties the field.
    void exitLog();
    void clearLog() { replaceText({}); }
    void replaceText(const QString &text);
    void copyLogToCLipboard();

    /// The field follows the screen's measures by itself.
    void showLogText();
    /// The text stays.
    void hideLogText();

    const QString &text() const { return text_; }

    DebugMode debugMode = DebugMode::Off;
    bool istestfirebase = false;
    bool istestfcm = false;
    /// Turns messageLog() on in every mode, for tests of the social sign-in.
    bool istestsocial = false;

private:
    void append(const QString &line);

    Needs use_;
    QString text_;
    /// Made when it is first shown.
    View testtext_;
};

} // namespace pelorin
