#pragma once

/// Who a request comes from.

#include "service/Backend.h"
#include "service/Message.h"

namespace pelorin::standin {

/// A text that nobody can guess, for a cookie, a code or a token.
QString freshSecret();

/// The cookie that \a request carries, valid or not.
QString sessionOf(const Request &request);
/// Null without a valid session.
Account *signedIn(const Request &request, Backend &backend);
/// What the mobile API says to a request without a valid session.
Answer notLoggedIn();
/// \a answer, with the cookie of a new session.
Answer openSession(Answer answer, const QString &email, Backend &backend);

} // namespace pelorin::standin
