/*
 * Puts the web host's base address before a path and hands the result to the browser; an empty
 * path opens the base address itself.
 */
#include "ui/WebPages.h"

#include "core/WebHost.h"
#include "platform/Browser.h"

namespace pelorin {

WebPages::WebPages(Browser &browser, const WebHost &host)
    : browser_(browser)
    , host_(host)
{}

void WebPages::open(const QString &path) const
{
    doOpenLink(host_.myurl + path);
}

void WebPages::doOpenLink(const QString &address) const
{
    browser_.open(address);
}

} // namespace pelorin
