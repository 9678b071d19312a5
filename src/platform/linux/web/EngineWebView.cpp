/*
 * Shows a web page as a QML item on top of the app's surface. initialise() loads the component
 * once, and open() creates a fresh page from it for each address, replacing the one before. The
 * page's signals are passed on as those of this object until close() cuts them off.
 */
#include "platform/linux/web/EngineWebView.h"

#include "platform/Http.h"
#include "platform/Surface.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>

#include <unistd.h>

namespace pelorin {
namespace {

constexpr double aboveAll = std::numeric_limits<double>::max();

/// As root the engine's sandbox ends the whole process, and giving it up is the user's decision.
bool canStartEngine()
{
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    qWarning("No web view: as root it needs QTWEBENGINE_DISABLE_SANDBOX=1.");
    return false;
}

} // namespace

void EngineWebView::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

EngineWebView::EngineWebView(Clock &clock, Surface &surface)
    : clock_(clock)
    , surface_(surface)
{}

EngineWebView::~EngineWebView()
{
    close();
}

// The action runs through the clock even if the component could not be made; the failure then
// shows as open() returning false. A component with errors is kept, so loading is not tried again.
void EngineWebView::initialise(const QObject *owner, Action done)
{
    if (!component_ && canStartEngine()) {
        component_ = std::make_unique<QQmlComponent>(&surface_.engine(), QUrl("qrc:/web/WebPage.qml"));
        if (component_->isError())
            qWarning().noquote() << "No web view:" << component_->errorString();
    }
    clock_.after(0ms, owner, std::move(done));
}

bool EngineWebView::open(const QUrl &url, const QRect &viewport)
{
    // A refusal here leaves a page that is already open untouched, whereas a failed creation
    // further down has already closed it.
    if (!component_ || !component_->isReady() || !isWebAddress(url))
        return false;
    close();
    page_ = qobject_cast<QQuickItem *>(component_->create());
    if (!page_)
        return false;

    // The component owns the page, while the parent item only decides where it is drawn.
    page_->setParent(component_.get());
    page_->setParentItem(surface_.root().item());
    page_->setZ(aboveAll);
    setViewport(viewport);
    // The signals are declared in QML, so they can only be connected by name.
    connect(page_, SIGNAL(loaded()), this, SIGNAL(loaded()));
    connect(page_, SIGNAL(failed(QString)), this, SIGNAL(failed(QString)));
    connect(page_, SIGNAL(messageReceived(QString, QString)), this,
            SIGNAL(messageReceived(QString, QString)));
    // Set last, so that the page has its size and its connections before loading begins.
    page_->setProperty("url", url);
    return true;
}

void EngineWebView::setViewport(const QRect &viewport)
{
    if (!page_)
        return;
    page_->setPosition(viewport.topLeft());
    page_->setSize(viewport.size());
}

void EngineWebView::close()
{
    if (!page_)
        return;
    page_->disconnect(this);
    // Deletion waits for the event loop, so the page is hidden right away.
    page_->setVisible(false);
    // It may be in the middle of one of its signals.
    std::exchange(page_, nullptr)->deleteLater();
}

} // namespace pelorin
