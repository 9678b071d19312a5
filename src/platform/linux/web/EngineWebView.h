#pragma once

#include "platform/WebView.h"

#include <memory>

class QQmlComponent;
class QQuickItem;

namespace pelorin {

class Surface;

/// The web view through Qt WebEngine, which is not linked: QML imports it on first use.
class EngineWebView final : public WebView
{
    Q_OBJECT

public:
    /// Call it before the application object is made, or the engine crashes.
    static void prepare();

    EngineWebView(Clock &clock, Surface &surface);
    ~EngineWebView() override;

    void initialise(const QObject *owner, Action done) override;
    bool open(const QUrl &url, const QRect &viewport) override;
    bool isOpen() const override { return page_ != nullptr; }
    void setViewport(const QRect &viewport) override;
    void close() override;

private:
    Clock &clock_;
    Surface &surface_;
    std::unique_ptr<QQmlComponent> component_;
    QQuickItem *page_ = nullptr; // a child of the component
};

} // namespace pelorin
