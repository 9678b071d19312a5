#include "account/deletion/DeletionReason.h"

#include <array>

namespace pelorin {
namespace {

constexpr std::array deleteAccountOptions{
    "I am using another Quendrix account",
    "I am not interested in ship tracking anymore",
    "The services did not work as expected",
    "Insufficient customer support",
    "Prices are too high",
    "Other",
};
constexpr std::array deleteAccountExtraOptions{
    "I used the account for one-time use(project, cruise etc)",
    "I was using the account for my job - I left my job",
    "Other",
};
static_assert(DeletionReason::mostRows == deleteAccountOptions.size() + deleteAccountExtraOptions.size());

/// The reason that has the sub-reasons.
constexpr int notInterested = 1;

/// A choice that needs words, and the member that carries them.
struct Explained {
    DeletionReason::Row choice;
    const char *member;
};

constexpr Explained explainedChoices[]{
    {{5, {}}, "reasoning_description"},
    {{notInterested, 2}, "not_interested_reasoning_description"},
    {{2, {}}, "went_wrong_description"},
};

} // namespace

QString DeletionReason::Row::text() const
{
    return QLatin1String(subReason ? deleteAccountExtraOptions[size_t(*subReason)]
                                   : deleteAccountOptions[size_t(reason)]);
}

QList<DeletionReason::Row> DeletionReason::rows() const
{
    QList<Row> rows;
    for (int reason = 0; reason < std::ssize(deleteAccountOptions); ++reason)
        rows.append(Row{reason});
    if (reason_ == notInterested) {
        for (int subReason = 0; subReason < std::ssize(deleteAccountExtraOptions); ++subReason)
            rows.insert(notInterested + 1 + subReason, Row{notInterested, subReason});
    }
    return rows;
}

void DeletionReason::choose(const Row &row)
{
    reason_ = row.reason;
    if (row.subReason || row.reason != notInterested)
        subReason_ = row.subReason;
}

bool DeletionReason::isChosen(const Row &row) const
{
    return row.reason == reason_ && (!row.subReason || row.subReason == subReason_);
}

bool DeletionReason::isExplained(const Row &row) const
{
    return needsText() && row.reason == reason_ && row.subReason == subReason_;
}

bool DeletionReason::isComplete() const
{
    return reason_ && (reason_ != notInterested || subReason_);
}

bool DeletionReason::needsText() const
{
    return std::ranges::any_of(explainedChoices,
                               [this](const Explained &each) { return isChosen(each.choice); });
}

FormFields DeletionReason::fields(const QString &text) const
{
    FormFields form{{deletionField("reasoning"), QString::number(reason_.value())}};
    if (subReason_)
        form.emplaceBack(deletionField("sub_reasoning"), QString::number(*subReason_));
    for (const auto &[choice, member] : explainedChoices)
        form.emplaceBack(deletionField(member), isChosen(choice) ? text : QString());
    return form;
}

QString deletionField(const char *member)
{
    return QStringLiteral("data[user_deletion][%1]").arg(QLatin1String(member));
}

} // namespace pelorin
