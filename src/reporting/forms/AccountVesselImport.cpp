/*
 * Fetches the vessel data held under the login's user name and adds the first row to the vessel
 * list. The check after a login sends the request, the completion handler remembers the user name
 * as answered, and importVessel() turns the row into a record, unless that vessel is already
 * listed. Whether the newcomer also becomes the selected vessel depends on the form and on
 * reporting.
 */
#include "reporting/forms/AccountVesselImport.h"

#include "core/Json.h"
#include "core/OptionStore.h"
#include "core/StoredLogin.h"
#include "core/WebHost.h"
#include "platform/Http.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/forms/VesselForm.h"
#include "reporting/records/CodeTables.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/RecordKinds.h"

#include <QRegularExpression>

namespace pelorin {
namespace {

constexpr double decimetresPerMetre = 10;

/// Escapes of the characters that delimit an address stay as they are. No value for a malformed escape.
std::optional<QString> decodeName(QString name)
{
    static const QRegularExpression malformed("%(?![[:xdigit:]]{2})");
    // Escaping the percent sign itself makes these escapes survive the decoding: "A%20B%2FC"
    // becomes "A%20B%252FC" and decodes to "A B%2FC".
    static const QRegularExpression delimiter("%(2[346BCF]|3[ABDF]|40)",
                                              QRegularExpression::CaseInsensitiveOption);
    if (name.contains(malformed))
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromPercentEncoding(name.replace(delimiter, "%25\\1").toUtf8());
    // Escapes can be well formed and still not yield UTF-8, as "%FF" does; such a name has no
    // value either.
    return bytes.isValidUtf8() ? std::optional(QString::fromUtf8(bytes)) : std::nullopt;
}

// A field that does not have the form of its kind counts as missing (RecordKinds.h).

QString digitsOf(const QJsonValue &value)
{
    return digitsOnly(json::text(value));
}

double measure(const QJsonValue &value, double most)
{
    return measureUpTo(json::number(value).value_or(0), most);
}

/// No value for a row that names no vessel.
std::optional<VesselRecord> vesselOf(const QJsonValue &row)
{
    const std::optional<QString> name = decodeName(json::text(row[u"SHIPNAME"]));
    const QString mmsi = digitsOf(row[u"MMSI"]);
    // An MMSI makes up for an empty name, but not for one that cannot be decoded.
    if (!name || (name->isEmpty() && mmsi.isEmpty()))
        return std::nullopt;
    const QString typeCode = digitsOf(row[u"SHIPTYPE"]);
    return VesselRecord{
        .sname = *name,
        .mmsi = mmsi,
        .stype = vesselTypeOf(typeCode).name.toString(),
        .stypecode = typeCode,
        .imo = digitsOf(row[u"IMO"]),
        .callsign = json::text(row[u"CALLSIGN"]),
        .slength = measure(row[u"LENGTH"], mostLength),
        .swidth = measure(row[u"WIDTH"], mostWidth),
    };
}

} // namespace

AccountVesselImport::AccountVesselImport(const Needs &needs)
    : use_(needs)
{
    use_.store.keep("hasCheckedServersForVeskUserSettings", hasCheckedServersForVeskUserSettings_);
}

void AccountVesselImport::checkServersForVeskUserSettings()
{
    // A copy, which the handler captures: the answer is credited to the user who was asked about,
    // even if the login changes in the meantime.
    const QString user = use_.login.loginusername;
    if (user.isEmpty() || user == hasCheckedServersForVeskUserSettings_)
        return;
    const HttpHandlers handlers{
        .complete =
            [this, user](const QByteArray &answer) { completeCheckServersForVeskUserSettings(user, answer); },
        // The next login asks again.
        .failed = [](int) {},
    };
    use_.http.send({.address = use_.host.api("/getPelorinUserData/" + encodeComponent(user))}, this,
                   handlers);
}

void AccountVesselImport::completeCheckServersForVeskUserSettings(const QString &user,
                                                                  const QByteArray &answer)
{
    // An answer that cannot be parsed leaves the user name unrecorded, so the next login asks
    // again. A readable one settles the matter even if no vessel comes of it.
    if (const std::optional<QJsonValue> rows = json::parse(answer)) {
        hasCheckedServersForVeskUserSettings_ = user;
        importVessel((*rows)[0]);
    }
}

void AccountVesselImport::importVessel(const QJsonValue &row)
{
    const std::optional<VesselRecord> vessel = vesselOf(row);
    if (!vessel || isListed(*vessel))
        return;

    MyVessels &vessels = use_.vessels;
    vessels.myVesselsList.append(*vessel);
    // Selecting the newcomer would change the vessel under an open form or a running report; then
    // it is only listed.
    if (!use_.form.isBeingEdited() && !use_.state.isvesksending) {
        // The selection counts from 1: when a list of two grows to three, the new vessel is number
        // 3.
        vessels.myVesselSelected = int(vessels.myVesselsList.size());
        // The row gives the draught in tenths of a metre, so the bound is scaled to match before
        // the division: 45 becomes 4.5.
        vessels.myVoyage.draught =
            measure(row[u"DRAUGHT"], mostDraught * decimetresPerMetre) / decimetresPerMetre;
        // The selected vessel is now another one, so its static data has to be reported before its
        // next position.
        use_.state.isveskforcestatic = true;
    }
    use_.store.saveOptions();
    emit imported();
}

bool AccountVesselImport::isListed(const VesselRecord &vessel) const
{
    return std::ranges::any_of(use_.vessels.myVesselsList, [&](const VesselRecord &listed) {
        // Empty MMSIs must not match each other, or two vessels without one would pass for the
        // same despite different names.
        return listed.sname == vessel.sname || (!vessel.mmsi.isEmpty() && listed.mmsi == vessel.mmsi);
    });
}

} // namespace pelorin
