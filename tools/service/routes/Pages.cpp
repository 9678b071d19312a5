/*
 * Serves the two HTML pages: a plain heading for ordinary paths, and a button that posts the
 * captcha token to its own window.
 */
#include "service/routes/Routes.h"

namespace pelorin::standin {

Answer servePage(const Request &request, Backend &)
{
    return {request.method == "HEAD" ? "" : "<h1>Quendrix stand-in</h1>"};
}

Answer serveCaptchaPage(const Request &, Backend &backend)
{
    const QString page = R"html(<!DOCTYPE html>
<meta name="viewport" content="width=device-width">
<title>Captcha</title>
<button value="%1" onclick="postMessage(this.value, location.origin)"
        style="position: fixed; inset: 35% 10%; font: 20px sans-serif">I am not a robot</button>)html";
    // The token stands in a quoted attribute, so quotes in it must be escaped; the script still
    // reads the plain value.
    return {page.arg(backend.captchaToken.toHtmlEscaped()).toUtf8()};
}

} // namespace pelorin::standin
