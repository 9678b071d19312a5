#include "service/routes/Sessions.h"

#include <QUuid>

namespace pelorin::standin {
namespace {

constexpr char cookieName[] = "session";

} // namespace

QString freshSecret()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString sessionOf(const Request &request)
{
    return request.cookie(cookieName);
}

Account *signedIn(const Request &request, Backend &backend)
{
    return backend.account(backend.sessions.value(sessionOf(request)));
}

Answer notLoggedIn()
{
    return Answer::json({{"status", "error"}, {"message", "User is not logged in"}});
}

Answer openSession(Answer answer, const QString &email, Backend &backend)
{
    const QString cookie = freshSecret();
    backend.sessions.insert(cookie, email);
    answer.headers.insert("Set-Cookie", cookieName + ('=' + cookie.toLatin1()) + "; Path=/; HttpOnly");
    return answer;
}

} // namespace pelorin::standin
