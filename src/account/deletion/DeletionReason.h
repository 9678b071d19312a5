#pragma once

#include "platform/Http.h"

namespace pelorin {

/// Why the user is leaving: one of a fixed list of reasons, one of which has sub-reasons.
class DeletionReason
{
public:
    /// A line of the list. The numbers are those by which the service knows the reasons.
    struct Row {
        int reason = 0;
        std::optional<int> subReason;

        QString text() const;
    };

    /// Reasons and sub-reasons together.
    static constexpr int mostRows = 9;

    /// From the top. The sub-reasons are listed only while their reason is chosen.
    QList<Row> rows() const;
    void choose(const Row &row);
    bool isChosen(const Row &row) const;
    /// \a row is the very choice that needsText() is about.
    bool isExplained(const Row &row) const;

    /// A reason is chosen, and a sub-reason if it has any.
    bool isComplete() const;
    /// The user has to explain the choice in words.
    bool needsText() const;
    /// A complete choice and its explanation, as the service takes them.
    FormFields fields(const QString &text) const;

private:
    std::optional<int> reason_;
    std::optional<int> subReason_;
};

/// The name under which the service takes a member of a deletion.
QString deletionField(const char *member);

} // namespace pelorin
