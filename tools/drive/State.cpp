#include "drive/Session.h"

namespace pelorin::drive {
namespace {

QJsonArray voyagesOf(const MyVoyages &voyages)
{
    QJsonArray list;
    for (const VoyageRecord &voyage : voyages.myVoyagesList())
        list.append(QJsonObject{
            {"name", voyage.vname}, {"points", voyage.pointCount}, {"distance", voyage.distance}});
    return list;
}

} // namespace

QJsonObject stateOf(Session &session)
{
    return {
        {"started", session.app.core.activity.hasInit},
        {"dialog", session.app.dialogs.view.pos()},
        {"picker", session.app.ui.picker.scrollListType()},
        {"toast", session.app.ui.toast.text()},
        {"indicator", session.app.ui.stage.loadingclip.segment()},
        {"panel", session.app.ui.stage.veskClip.segment()},
        {"frameRate", session.device.frames.rate()},
        {"clipboard", session.device.clipboard.text},
        {"voyages", voyagesOf(session.app.reporting.voyages)},
        {"openedUrl", session.device.browser.openedUrl},
        {"page", session.device.webView.url.toString(QUrl::FullyEncoded)},
    };
}

} // namespace pelorin::drive
