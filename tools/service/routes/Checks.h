#pragma once

/// How a route insists on the form of its request. Each check throws Malformed.

#include "service/Message.h"

namespace pelorin::standin {

struct Malformed {
    QString why;
};

/// A field of a query or a form, and the regular expression that its whole value must match.
struct FieldRule {
    enum Presence { Required, Optional };

    const char *name;
    const char *pattern = ".*";
    Presence presence = Required;
};

void require(bool holds, const QString &otherwise);
bool matches(const QString &text, const char *pattern);
/// These fields, each once, and no others.
void requireFields(const Fields &fields, std::initializer_list<FieldRule> rules);

} // namespace pelorin::standin
