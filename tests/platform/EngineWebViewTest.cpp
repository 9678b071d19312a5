#include "platform/linux/web/EngineWebView.h"
#include "drive/device/Hand.h"
#include "drive/device/ScriptedDevice.h"
#include "service/Service.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QFile>
#include <QImage>

/// The engine is built without the sanitizers, and frees little at exit.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=0";
}

namespace pelorin {
namespace {

using standin::Route;

// Before the application object exists. Neither root nor a container can run the engine's sandbox.
const bool isPrepared = [] {
    EngineWebView::prepare();
    return qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}();

bool isEngineInMemory()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

TEST(EngineWebViewTest, HandsOverMessagesWithTheirTrueOrigins)
{
    standin::Service service;
    standin::Service stranger;
    drive::ScriptedDevice device({.size = {400, 600}});
    EngineWebView view(device.clock, device.surface);
    const QUrl captcha(service.address() + "/files/mobileCaptcha/recaptcha.html");
    const QRect viewport(0, 100, 400, 400);

    int loads = 0;
    int failures = 0;
    QStringList messages;
    QObject::connect(&view, &WebView::loaded, [&] { ++loads; });
    QObject::connect(&view, &WebView::failed, [&] { ++failures; });
    QObject::connect(&view, &WebView::messageReceived, [&](const QString &data, const QString &origin) {
        messages.append(data + " from " + origin);
        view.close();
    });
    // The engine costs the app nothing until the first captcha.
    EXPECT_FALSE(view.open(captcha, viewport));
    EXPECT_FALSE(isEngineInMemory());
    view.initialise(&view, [] {});
    EXPECT_TRUE(isEngineInMemory());
    EXPECT_FALSE(view.open(QUrl("file:///etc/hostname"), viewport));

    // The captcha's button is drawn on no background. It may take taps only some time after that.
    device.surface.setColor(Qt::red);
    ASSERT_TRUE(view.open(captcha, viewport));
    ASSERT_TRUE(eventually([&] { return loads == 1; }));
    ASSERT_TRUE(eventually([&] { return device.surface.grab().pixelColor(viewport.center()) != Qt::red; }));
    EXPECT_TRUE(eventually([&] { return device.surface.grab().pixelColor(viewport.topLeft()) == Qt::red; }));
    drive::Hand hand(device);
    ASSERT_TRUE(eventually([&] {
        hand.tap(viewport.center());
        return !view.isOpen();
    }));
    EXPECT_EQ(messages, QStringList{"stand-in-captcha from " + originOf(captcha)});

    // A made-up event is not heard, and a frame of another site is heard under its own name.
    messages.clear();
    stranger.answer(Route::Root, "<script>parent.postMessage('foreign', '*')</script>");
    service.answer(
        Route::CaptchaPage,
        "<script>dispatchEvent(new MessageEvent('message', {data: 'forged', origin: origin}))</script>"
        "<iframe src='"
            + stranger.address().toUtf8() + "'></iframe>");
    ASSERT_TRUE(view.open(captcha, viewport));
    ASSERT_TRUE(eventually([&] { return !view.isOpen(); }));
    EXPECT_EQ(messages, QStringList{"foreign from " + stranger.address()});

    service.setOffline(true);
    ASSERT_TRUE(view.open(captcha, viewport));
    EXPECT_TRUE(eventually([&] { return failures > 0; }));
}

TEST(WebViewTest, OriginIsWrittenAsABrowserWritesIt)
{
    EXPECT_EQ(originOf(QUrl("HTTPS://user@Quendrix.example:443/a?b#c")), "https://quendrix.example");
    EXPECT_EQ(originOf(QUrl("http://quendrix.example:443/")), "http://quendrix.example:443");
}

} // namespace
} // namespace pelorin
