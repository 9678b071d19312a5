#pragma once

#include "platform/Http.h"

namespace pelorin {

/// The system's web browser.
class Browser
{
public:
    virtual ~Browser() = default;

    /// Does nothing unless \a address is a web address: any other scheme could start any program.
    void open(const QString &address)
    {
        if (const QUrl url(address); isWebAddress(url))
            show(url);
    }

protected:
    /// Must not block. A failure goes unreported.
    virtual void show(const QUrl &url) = 0;
};

} // namespace pelorin
