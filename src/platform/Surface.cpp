/*
 * Shows QML artwork in a window and turns the window's events into signals. create() builds items
 * from components that component() caches, and the theme object is fetched when one of its
 * properties is first set. Input enters through eventFilter(), which hands mouse and touch to
 * followPointer() and keys to offerKey(); these share the last pointer position and the one point
 * being followed. deferUntilFirstFrame() marks the theme incomplete, and completeArtwork() ends
 * that state.
 */
#include "platform/Surface.h"

#include "platform/FlagProvider.h"
#include "platform/IconProvider.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

// A statically linked QML plugin is left out of the program unless something refers to it.
Q_IMPORT_QML_PLUGIN(PelorinPlugin)

namespace pelorin {
namespace {

// Qt counts wheel angles in eighths of a degree, so an angleDelta of 240 makes two notches.
constexpr double wheelNotch = 120;

Key keyOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return Key::Back;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return Key::Enter;
    default:
        return Key::Other;
    }
}

/// Left-button events of a real mouse; not those that Qt makes up for a touch, which is followed itself.
bool isPrimary(const QMouseEvent &event)
{
    // NoButton must pass too, since a mouse move carries no button of its own.
    return event.device()->type() != QInputDevice::DeviceType::TouchScreen
           && (event.button() == Qt::LeftButton || event.button() == Qt::NoButton);
}

} // namespace

// Serves images from memory under a name. The engine owns the provider once it is added, so
// Surface must not delete it.
class Surface::PublishedImages : public QQuickImageProvider
{
public:
    PublishedImages()
        : QQuickImageProvider(Image)
    {}

    QUrl publish(const QString &name, const QImage &image)
    {
        if (image.isNull()) {
            images_.remove(name);
            return {};
        }
        images_.insert(name, image);
        // A new address each time, or a view would keep the picture that it has.
        return QUrl(QStringLiteral("image://published/%1/%2").arg(++published_).arg(name));
    }

    // Only the part after the first slash counts: "7/chart" and "8/chart" both give the image now
    // stored as "chart". An unknown name gives a null image.
    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        const QImage image = images_.value(id.section(u'/', 1));
        *size = image.size();
        return image;
    }

private:
    QHash<QString, QImage> images_;
    quint64 published_ = 0;
};

Surface::Surface(QSize size)
    : engine_(std::make_unique<QQmlEngine>())
    , window_(std::make_unique<QQuickWindow>())
    , images_(new PublishedImages)
    , announcedSize_(size)
{
    engine_->addImportPath("qrc:/");
    engine_->addImageProvider("flag", new FlagProvider);
    engine_->addImageProvider("icon", new IconProvider);
    engine_->addImageProvider("published", images_);
    window_->resize(size);
    window_->installEventFilter(this);
    connect(window_->screen(), &QScreen::orientationChanged, this, &Surface::orientationChanged);
}

Surface::~Surface()
{
    // Otherwise the window's own teardown could still send events through this object.
    window_->removeEventFilter(this);
    // A repeater only marks its rows for deletion. They must go with the window, and not at the end of the
    // program, when the frame clock that their motions hold on to is gone.
    window_.reset();
    // With a null receiver this carries out the pending deletions of all objects of the thread,
    // not just the window's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

View Surface::root() const
{
    return View(window_->contentItem());
}

QQmlComponent &Surface::component(const QString &artwork)
{
    // A reference into the hash, so that the assignment below also fills the cache. The engine is
    // the component's parent and deletes it.
    QQmlComponent *&component = components_[artwork];
    if (!component)
        component = new QQmlComponent(engine_.get(), QUrl("qrc:/Pelorin/" + artwork + ".qml"), engine_.get());
    return *component;
}

View Surface::create(const QString &artwork, const View &parent, const QVariantMap &properties)
{
    if (!parent)
        return {};
    QVariantMap initial = properties;
    // Given as an initial property, the visual parent is there before the artwork's bindings are
    // first evaluated.
    initial.insert("parent", QVariant::fromValue(parent.item()));
    QQmlComponent &source = component(artwork);
    auto *item = qobject_cast<QQuickItem *>(source.createWithInitialProperties(initial));
    if (!item) {
        qWarning().noquote() << "Cannot draw" << artwork << source.errorString();
        return {};
    }
    // The visual parent does not own the item; the QObject parent does, and deletes it along with
    // itself.
    item->setParent(parent.item());
    return View(item);
}

void Surface::setThemeProperty(const char *property, const QVariant &value)
{
    // The handle dies at the end of this block while theme_ is used further, so the theme must not
    // belong to the handle.
    if (!theme_) {
        const std::unique_ptr<QObject> handle(component("themeHandle").create());
        theme_ = handle->property("theme").value<QObject *>();
    }
    theme_->setProperty(property, value);
}

void Surface::deferUntilFirstFrame()
{
    setThemeProperty("complete", false);
    // The frame may be swapped on the render thread.
    connect(window_.get(), &QQuickWindow::frameSwapped, this, &Surface::completeArtwork,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void Surface::completeArtwork()
{
    // Whichever call comes first completes the artwork; a queued one that arrives later finds
    // "complete" set and emits nothing.
    if (!theme_ || theme_->property("complete").toBool())
        return;
    setThemeProperty("complete", true);
    emit artworkCompleted();
}

QUrl Surface::publishImage(const QString &name, const QImage &image)
{
    return images_->publish(name, image);
}

QSize Surface::size() const
{
    return window_->size();
}

void Surface::setColor(const QColor &color)
{
    window_->setColor(color);
}

QImage Surface::grab() const
{
    return window_->grabWindow();
}

void Surface::clearFocus()
{
    if (QQuickItem *focused = window_->contentItem()->scopedFocusItem())
        focused->setFocus(false);
}

// Returning false lets the window handle the event as well; only a key press can be withheld from
// it.
bool Surface::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (const auto &mouse = *static_cast<QMouseEvent *>(event); isPrimary(mouse))
            followPointer(mouse);
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        followPointer(*static_cast<QTouchEvent *>(event));
        return false;
    case QEvent::TouchCancel:
        // A cancelled touch ends as a release at the last known position, so that each press still
        // gets its end.
        if (std::exchange(followedPoint_, std::nullopt))
            emit released(pointer_);
        return false;
    case QEvent::Leave:
        emit pointerLeft();
        return false;
    case QEvent::MouseButtonDblClick: {
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        emit doubleClicked(mouse.position(), mouse.modifiers());
        return false;
    }
    case QEvent::Wheel: {
        const auto &wheel = *static_cast<QWheelEvent *>(event);
        pointer_ = wheel.position();
        emit wheelTurned(pointer_, wheel.angleDelta().y() / wheelNotch);
        // A touchpad tells its way in pixels, a wheel only its angle.
        if (!wheel.pixelDelta().isNull())
            emit wheelScrolled(pointer_, wheel.pixelDelta(), {});
        else
            emit wheelScrolled(pointer_, {}, QPointF(wheel.angleDelta()) / wheelNotch);
        return false;
    }
    case QEvent::KeyPress:
        return offerKey(*static_cast<QKeyEvent *>(event));
    case QEvent::Resize:
        // Compared with the size last announced, so a resize event that changes nothing stays
        // silent.
        if (std::exchange(announcedSize_, size()) != size())
            emit resized();
        return false;
    default:
        return false;
    }
}

// Follows one point from press to release. If a second finger lands meanwhile, it is ignored, even
// after the first lifts, until it is pressed anew. Moves without a press, such as hovering, emit
// nothing.
void Surface::followPointer(const QPointerEvent &event)
{
    for (const QEventPoint &point : event.points()) {
        const bool followed = followedPoint_ == point.id();
        if (point.state() == QEventPoint::Pressed && (followed || !followedPoint_)) {
            followedPoint_ = point.id();
            emit pressed(pointer_ = point.position());
        } else if (followed && point.state() == QEventPoint::Released) {
            followedPoint_.reset();
            emit released(pointer_ = point.position());
        } else if (followed && point.position() != pointer_) {
            emit moved(pointer_ = point.position());
        }
    }
}

// The answer is read as soon as the signal returns, so a receiver has to be connected directly to
// consume a key. A consumed key never reaches the artwork.
bool Surface::offerKey(const QKeyEvent &event)
{
    KeyPress press{keyOf(event)};
    // A held Back would otherwise run through every open dialog and on out of the app.
    if (press.key != Key::Other && event.isAutoRepeat())
        return true;
    emit keyPressed(press);
    if (press.key == Key::Back && !press.consumed)
        emit backLeftToPlatform();
    return press.consumed;
}

} // namespace pelorin
