#pragma once

#include "platform/Clock.h"

#include <QRect>
#include <QUrl>

namespace pelorin {

/// "scheme://host[:port]", as a browser names the sender of a message: without the scheme's own port.
QString originOf(const QUrl &url);

/// Shows one web page at a time above everything else on the surface.
///
/// An implementation emits nothing from within a call and nothing for a page that has been closed, and
/// lets a listener close the page. The page gets none of the app's cookies or headers, and has no
/// background of its own.
class WebView : public QObject
{
    Q_OBJECT

public:
    /// Starts the engine, which costs nothing until then. \a done runs later, whether or not that
    /// succeeded, unless \a owner has died.
    virtual void initialise(const QObject *owner, Action done) = 0;
    /// Shows the page at once, in place of any other. Returns false when \a url is not a web address,
    /// or when there is no engine: it is missing on this device, or has not been initialised.
    virtual bool open(const QUrl &url, const QRect &viewport) = 0;
    virtual bool isOpen() const = 0;
    /// In surface pixels.
    virtual void setViewport(const QRect &viewport) = 0;
    virtual void close() = 0;

signals:
    /// For the first page, and for each that it leads on to.
    void loaded();
    void failed(const QString &reason);
    /// Any frame of any site can post to the page, so check \a origin, which the sender cannot choose.
    /// \a data is empty unless the message is a text.
    void messageReceived(const QString &data, const QString &origin);
};

} // namespace pelorin
