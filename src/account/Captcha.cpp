#include "account/Captcha.h"

#include "account/AddressCipher.h"
#include "core/Configuration.h"
#include "core/DeviceMeasures.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "platform/BuildSettings.h"
#include "platform/Clipboard.h"
#include "platform/Surface.h"
#include "platform/WebView.h"
#include "services/ScreenLog.h"
#include "ui/screen/Governor.h"
#include "ui/screen/Toast.h"
#include "ui/touch/TapDispatcher.h"
#include "ui/touch/TouchRouter.h"

namespace pelorin {
namespace {

constexpr char whileLoading[] = "authenticating";
constexpr char behindPage[] = "empty";
constexpr Millis toastDelay = 200ms;

} // namespace

Captcha::Captcha(const Needs &needs)
    : use_(needs)
    , webViewButtonsClip_(needs.surface.create("stage/WebViewBar", needs.layer))
{
    use_.dialogs.define({.id = whileLoading, .background = true});
    use_.dialogs.define({.id = behindPage, .background = true});
    use_.router.setLayer(TapLayer::WebView, {[this](QPointF) { return use_.webView.isOpen(); },
                                             [this](QPointF point) { checkNativeWebViewClicks(point); }});
    connect(&use_.webView, &WebView::loaded, this, &Captcha::webViewCompleteHandler);
    connect(&use_.webView, &WebView::messageReceived, this, &Captcha::javascriptMessageHandler);
    connect(&use_.webView, &WebView::failed, this,
            [this](const QString &reason) { use_.log.messageLog("Captcha page failed: " + reason); });
}

void Captcha::setCaptchaFilename()
{
    const QString &enciphered = use_.configuration.captchaFileNameEncrypted;
    const QString address = enciphered.isEmpty() ? use_.host.myurl + "/files/mobileCaptcha/recaptcha.html"
                                                 : decipherAddress(enciphered, use_.settings.captchaKey);
    captchaFileName_ = isWebAddress(QUrl(address)) ? address : QString();
}

void Captcha::makeMyFilename(const QString &address)
{
    use_.clipboard.setText(encipherAddress(address, use_.settings.captchaKey));
    use_.clock.after(toastDelay, this,
                     [this] { use_.toast.showAndHideSimpleMessage("Copied to clipboard"); });
}

void Captcha::openCaptcha(Action resume)
{
    if (captchaFileName_.isEmpty())
        return;
    shouldDoAfterNativeWebView_ = std::move(resume);
    use_.dialogs.showMessage(whileLoading);
    openNativeWebView(captchaFileName_);
}

void Captcha::openNativeWebView(const QString &address)
{
    if (!isNativeWebViewInitialised_) {
        use_.webView.initialise(this, [this, address] {
            isNativeWebViewInitialised_ = true;
            openNativeWebView(address);
        });
        return;
    }
    const QUrl page(address);
    pageOrigin_ = originOf(page);
    use_.webView.open(page, getNativeWebViewViewport());
}

QRect Captcha::getNativeWebViewViewport() const
{
    const DeviceMeasures &measures = use_.measures;
    const double taken = measures.addstatusbar + webViewButtonsClip_.height() * measures.buttonsScale
                         + measures.addnavigationbar;
    return {0, measures.addstatusbar, use_.surface.getStageWidth(),
            int(use_.surface.getStageHeight() - taken)};
}

void Captcha::fixNativeWebView()
{
    if (use_.webView.isOpen())
        use_.webView.setViewport(getNativeWebViewViewport());
}

void Captcha::fixWebViewButtons()
{
    webViewButtonsClip_.setVisible(use_.webView.isOpen());
}

void Captcha::webViewCompleteHandler()
{
    use_.dialogs.showMessage(behindPage);
    fixNativeWebView();
    fixWebViewButtons();
}

void Captcha::javascriptMessageHandler(const QString &data, const QString &origin)
{
    // The frames that the page embeds post messages of their own.
    if (origin != pageOrigin_)
        return;
    captchaToken = data;
    removeNativeWebView();
}

void Captcha::checkNativeWebViewClicks(QPointF point)
{
    use_.taps.dispatch({{"back", after(tapDelay, [this] { removeNativeWebView(); })}}, webViewButtonsClip_,
                       point);
}

void Captcha::removeNativeWebView()
{
    if (!use_.webView.isOpen())
        return;
    use_.governor.setFPSworking();
    use_.toast.hideSimpleMessageClip();
    use_.webView.close();
    fixWebViewButtons();
    if (const Action resume = std::exchange(shouldDoAfterNativeWebView_, {}))
        resume();
    else
        use_.dialogs.doHideMessageClip();
}

} // namespace pelorin
