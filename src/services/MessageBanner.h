#pragma once

#include "platform/Http.h"

#include <QSet>

class QImage;

namespace pelorin {

class Browser;
class DialogView;
class Surface;

/// A dialog that shows one picture, which may lead to a web page. Each banner is shown once in a run.
class MessageBanner : public QObject
{
public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        Surface &surface;
        Browser &browser;
        DialogView &dialogs;
    };

    struct Banner {
        /// The picture's web address; without one nothing is shown.
        QString image;
        QString link;
        QString id;
    };

    explicit MessageBanner(const Needs &needs);

    /// Shows \a banner after \a delay, a number of seconds; any other text means ten.
    void callMessageBanner(const Banner &banner, const QString &delay = {});
    /// Calls a banner with one of the app's own pictures.
    void testMessageBanner();

private:
    void showMessageBanner();
    void loadImage();
    void onImageMessageBannerLoaderReady(const QImage &image);
    void goMessageBanner();

    Needs use_;
    Banner banner_;
    QSet<QString> messageBannerShownList_;
};

} // namespace pelorin
