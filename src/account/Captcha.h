#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <QObject>

namespace pelorin {

class Clipboard;
class Configuration;
class DeviceMeasures;
class DialogView;
class Governor;
class ScreenLog;
class Surface;
class TapDispatcher;
class Toast;
class TouchRouter;
class WebHost;
class WebView;
struct BuildSettings;

/// Shows the service's captcha page in a web view, and holds the token that the page hands back.
class Captcha : public QObject
{
public:
    struct Needs {
        const BuildSettings &settings;
        Clock &clock;
        Surface &surface;
        WebView &webView;
        Clipboard &clipboard;
        const WebHost &host;
        const Configuration &configuration;
        const DeviceMeasures &measures;
        Governor &governor;
        TouchRouter &router;
        TapDispatcher &taps;
        Toast &toast;
        DialogView &dialogs;
        ScreenLog &log;
        /// Takes the close bar.
        View layer;
    };

    explicit Captcha(const Needs &needs);

    /// Takes the page's address from the configuration.
    void setCaptchaFilename();
    /// Puts the enciphered form of \a address on the clipboard.
    void makeMyFilename(const QString &address);

    /// The page takes the place of the open dialog. \a resume runs once it has closed, with a token or
    /// without, and brings the form back; without one the dialog just closes.
    void openCaptcha(Action resume);
    /// The captcha's share of a relayout, and of the main-screen pass.
    void fixNativeWebView();
    void fixWebViewButtons();

    /// Serves every request that needs one, until the failure of one of them empties it.
    QString captchaToken;

private:
    void openNativeWebView(const QString &address);
    QRect getNativeWebViewViewport() const;
    void webViewCompleteHandler();
    void javascriptMessageHandler(const QString &data, const QString &origin);
    void checkNativeWebViewClicks(QPointF point);
    void removeNativeWebView();

    Needs use_;
    View webViewButtonsClip_;
    /// Empty while no page can be opened.
    QString captchaFileName_;
    QString pageOrigin_;
    Action shouldDoAfterNativeWebView_;
    bool isNativeWebViewInitialised_ = false;
};

} // namespace pelorin
