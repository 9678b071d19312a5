/*
 * Lets the user dial the ETA on an entry widget and keeps it in VoyageDetails as one text for
 * local time and one for UTC. ETAtime_ says which of the two is being edited, and eta() gives
 * access to that one for reading and writing. Opening the dialog fills the widget from the text,
 * and OK or a change of zone writes the dialled digits back through setETAdate(). Close leaves
 * without storing what was dialled since.
 */
#include "reporting/forms/EtaEditor.h"

#include "dialogs/DialogView.h"
#include "reporting/records/VoyageDetails.h"
#include "ui/widgets/EtaEntry.h"

namespace pelorin {
namespace {

constexpr QLatin1String editorId{"setETA"};

// An ETA keeps the digits that were dialled, 31 April too, so these two go by position and not by calendar.

DateElements elementsOf(QStringView eta)
{
    // The text is laid out as textOf() writes it: "2030/04/31 14:30:00" gives 2030, 4, 31, 14 and
    // 30. An empty text gives zeros throughout.
    const auto field = [eta](int from, int length) { return eta.mid(from, length).toInt(); };
    return {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2)};
}

QString textOf(const DateElements &eta)
{
    return QString::asprintf("%04d/%02d/%02d %02d:%02d:00", eta.year, eta.month, eta.day, eta.hour,
                             eta.minute);
}

} // namespace

EtaEditor::EtaEditor(const Needs &needs)
    : use_(needs)
{
    // The lambda looks backToForm up at the tap, since it is still empty here and is assigned
    // after construction.
    const TapSteps leave = after(tapDelay, [this] { backToForm(); });
    use_.dialogs.define({
        .id = editorId,
        .background = true,
        .holdsFrameRate = true,
        .setUp = [this] { addSlidersETA(); },
        .taps = {{"bOK", atOnce([this] { setETAdate(); }) + leave},
                 {"bClose", leave},
                 {"bLocal", atOnce([this] { switchTo(Zone::Local); })},
                 {"bUTC", atOnce([this] { switchTo(Zone::UTC); })}},
    });
}

void EtaEditor::doVeskETA()
{
    // Showing the dialog again would set it up afresh and lose the digits dialled so far.
    if (!use_.dialogs.isOpen(editorId))
        use_.dialogs.showMessage(editorId);
}

QString &EtaEditor::eta() const
{
    return ETAtime_ == Zone::Local ? use_.voyage.eta : use_.voyage.etaUTC;
}

QString EtaEditor::etaText() const
{
    return niceDate(eta(), use_.frames.clock().now())
           + QLatin1String(ETAtime_ == Zone::Local ? " LT" : " UTC");
}

void EtaEditor::addSlidersETA()
{
    entry_ = &use_.dialogs.keep<EtaEntry>(use_.surface, use_.frames, use_.dialogs.view(), elementsOf(eta()),
                                          std::nullopt, [this] { return use_.dialogs.acceptsPresses(); });
    putVeskETAbuttons();
}

void EtaEditor::putVeskETAbuttons()
{
    use_.dialogs["bLocal"].setOn(ETAtime_ == Zone::Local);
    use_.dialogs["bUTC"].setOn(ETAtime_ == Zone::UTC);
}

void EtaEditor::setETAdate()
{
    const DateElements dialled = entry_->elements();
    use_.voyage.setEta(ETAtime_ == Zone::Local ? dateFromElementsLocal(dialled)
                                               : dateFromElementsUTC(dialled));
    // This comes after setEta() so that the chosen zone's text ends up with exactly the digits
    // dialled, 31 April included.
    eta() = textOf(dialled);
}

void EtaEditor::switchTo(Zone zone)
{
    // The digits are stored while ETAtime_ still names the zone they were dialled in. After the
    // switch they would be read as a time in the other zone.
    setETAdate();
    ETAtime_ = zone;
    entry_->show(elementsOf(eta()));
    putVeskETAbuttons();
}

} // namespace pelorin
