/*
 * Carries a search request out to the web host and its answer back to whoever asked, with the
 * loading indicator kept in step. send() announces the term, builds the address and starts the
 * loader; receive() empties the shared finds and parses the body before the handler sees it. A
 * failed request goes to the error handler instead and leaves the earlier finds in place.
 */
#include "reporting/search/SearchChannel.h"

#include "core/Json.h"
#include "core/KnownPositions.h"
#include "core/WebHost.h"
#include "qx/globals/Globals.h"
#include "ui/screen/StatusIndicator.h"

namespace pelorin {

QString codeOf(SearchScope scope)
{
    if (scope == SearchScope::None)
        return {};
    return scope == SearchScope::InRange ? QStringLiteral("inrange") : QStringLiteral("allships");
}

SearchChannel::SearchChannel(const Needs &needs)
    : use_(needs)
{}

bool SearchChannel::send(HttpLoader &loader, const Query &query, AnswerHandler answered)
{
    emit termEntered(query.term);
    if (query.term.isEmpty() || query.term.startsWith(u'#') || query.term.startsWith(u'$'))
        return false;

    // Built only after the signal, so a host that a listener has just switched to already gets
    // this search.
    const QString address =
        use_.host.myurl + query.path + "?term=" + encodeComponent(query.term) + query.parameters;
    const bool started =
        loader.load({.address = address, .headers = use_.global.headers, .answerLimit = query.answerLimit},
                    {.complete = [this, answered = std::move(answered)](
                                     const QByteArray &body) { answered(receive(body)); },
                     .failed = [this](int) { loaderIOErrorHandlerSearch(); }});
    // A request that could not start still counts as sent for the caller; only the indicator
    // tells.
    use_.indicator.showLoadingClip(started ? Loading::Loading : Loading::Off);
    return true;
}

QJsonValue SearchChannel::receive(const QByteArray &body)
{
    searchObjectList.clear();
    // Must come before the error check, or it would wipe the error that the check shows.
    use_.indicator.showLoadingClip(Loading::Off);
    const std::optional<QJsonValue> answer = json::parse(body);
    if (!answer && !body.isEmpty())
        loaderIOErrorHandlerSearch();
    return answer.value_or(QJsonValue());
}

void SearchChannel::loaderIOErrorHandlerSearch()
{
    use_.host.loaderIOErrorHandlerSilent();
    use_.indicator.showLoadingClip(Loading::Error);
}

gravlo::Location SearchChannel::referencePosition() const
{
    // The last GPS position wins; without one, the current location stands in.
    return use_.positions.lastgpspos.value_or(use_.positions.curloc);
}

} // namespace pelorin
