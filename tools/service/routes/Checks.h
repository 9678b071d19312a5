#pragma once

/// How a route insists on the form of its request. Each check throws Malformed.

#include "service/Message.h"

namespace pelorin::standin {

struct Malformed {
    QString why;
};

/// A field of a query or a form, and the regular expression that its whole value must match. A value
/// that holds half of a surrogate pair matches none.
struct FieldRule {
    enum Presence { Required, Optional };

    const char *name;
    const char *pattern = ".*";
    Presence presence = Required;
};

constexpr char digits[] = R"(\d+)";
constexpr FieldRule isMobile{"is_mobile", "1"};
constexpr double unbounded = std::numeric_limits<double>::infinity();

/// A member of a JSON object that is a number.
struct NumberRule {
    const char *name;
    double least = 0;
    double most = unbounded;
    bool whole = false;
};

void require(bool holds, const QString &otherwise);
bool matches(const QString &text, const char *pattern);
/// These fields, each once, and no others.
void requireFields(const Fields &fields, const QList<FieldRule> &rules);
/// These members, each of its JSON type, and no others.
void requireMembers(QJsonObject object, const QList<FieldRule> &texts, const QList<NumberRule> &numbers = {});
/// The seven headers by which the app makes itself known, or none of them.
void requireCommonHeaders(const Request &request, bool due);

} // namespace pelorin::standin
