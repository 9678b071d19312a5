/*
 * Shows the yachts among the channel's finds as rows, and leads from a row or from the register
 * button to the vessel form. The search list's refresh starts a vessel search, whose answer comes
 * back through the redraw registered with serve(). That redraw also serves a rebuild, so
 * doSelectMyVessel() must be able to run again while the dialog is open. The rows and `yachts_`
 * are made together, because a tap brings only a row index.
 */
#include "reporting/search/OwnVesselList.h"

#include "dialogs/CountryRows.h"
#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"
#include "format/Texts.h"
#include "reporting/forms/VesselForm.h"
#include "reporting/records/CodeTables.h"
#include "reporting/search/SearchChannel.h"
#include "reporting/search/SearchResults.h"
#include "reporting/search/VesselSearch.h"

namespace pelorin {
namespace {

constexpr char dialogId[] = "selectMyVessel";

// Knows two type names only; a yacht of another type gets an empty code, which the record reads as
// not set.
QString typeCodeOf(const QString &typeName)
{
    for (const VesselType &type : {sailingVessel, pleasureCraft}) {
        if (type.name == typeName)
            return type.code.toString();
    }
    return {};
}

// Fields that a find does not carry, such as the call sign and the lengths, keep the record's
// defaults and so count as not set.
VesselRecord recordOf(const SearchObject &yacht)
{
    return {
        .sname = yacht.searchname,
        .mmsi = yacht.searchmmsi,
        .shipid = yacht.searchid,
        .stype = yacht.searchvesseltype,
        .stypecode = typeCodeOf(yacht.searchvesseltype),
        .country = yacht.searchcountry,
        .countrycode = yacht.searchcountrycode,
    };
}

void fillRow(const View &row, const SearchObject &yacht)
{
    row.setText(nameWithCountryCode(yacht.searchname, yacht.searchcountrycode));
    row["line2"].setText(yacht.searchvesseltype);
    row["line3"].setText(yacht.searcharea);
    // Segments are named one above the marker position: position 0 shows segment "1".
    row["shipTypeClip"].setSegment(QString::number(getIconMarkerPos(yacht.searchvesseltypecode) + 1));
    putFlag(row, yacht.searchcountrycode);
}

} // namespace

OwnVesselList::OwnVesselList(const Needs &needs)
    : use_(needs)
{
    const TextField &field = use_.searchList.stLongList;
    const Action redraw = [this] { doSelectMyVessel(); };
    const TapTable taps{
        {"longListUp.bClose", use_.dialogs.closeLater()},
        {"fasaDown.bRegisterNew", atOnce([this, &field] { typedName_ = field.text(); })
                                      + after(tapDelay, [this] { use_.form.doVesselDetails(typedName_); })},
        {.control = RowList::container, .row = [this](int index) { return pick(yachts_[index]); }},
    };
    use_.searchList.define(
        {.id = dialogId, .background = true, .holdsFrameRate = true, .rebuild = redraw, .taps = taps},
        {.minimumLength = SearchChannel::shortestTerm,
         .refresh = [this, &field] { use_.search.loadSearch(SearchKind::AutocompletePU, field.text()); }});
    use_.search.serve(dialogId, redraw);
}

void OwnVesselList::doSelectMyVessel()
{
    if (!use_.dialogs.isOpen(dialogId))
        use_.dialogs.showMessage(dialogId);
    // Runs at each redraw too, so anything put into the form while this list is up is lost with
    // the next answer.
    use_.form.resetMyVessel();
    addListMyVessel();
    use_.searchList.stLongList.mySetFocus();
}

void OwnVesselList::addListMyVessel()
{
    // The finds may come from a search that asked for more rows than this list's own.
    yachts_ = keepOnlyYacht(use_.channel.searchObjectList, VesselSearch::listRowLimit);
    // The old rows go first, so that row indexes start again at 0 and match `yachts_`.
    RowList &list = use_.dialogs.list();
    list.removeList();
    for (const SearchObject &yacht : std::as_const(yachts_))
        fillRow(list.add("kit/VesselSearchRow"), yacht);
    use_.searchList.rowsChanged();
}

/// The form is filled only as it opens: until then, an answer or a rotation would empty it again.
TapSteps OwnVesselList::pick(const SearchObject &yacht)
{
    // The record is built now and held by value, as a new answer may replace `yachts_`, and with
    // it the find, before the delay is over.
    return after(tapDelay, [this, vessel = recordOf(yacht)] {
        use_.form.setSelectionAside();
        use_.form.myVessel = vessel;
        use_.form.doBackToMyVessel();
    });
}

} // namespace pelorin
