/*
 * Builds one list of choices in which a button is tied to a test and a write on the same field of
 * the reporting state, and turns that list into a drawer page. Rendering asks the tests afresh, so
 * a row lights the button whose value equals the field, or none. A tap writes the field and then
 * has the drawer put its options.
 */
#include "settings/pages/IntervalsPage.h"

#include "reporting/engine/ReportingState.h"
#include "settings/drawer/SettingsDrawer.h"

namespace pelorin {
namespace {

struct Choice {
    QString control;
    std::function<bool()> isChosen;
    Action choose;
};

/// The buttons of a row are named \a stem and their number, from 1.
template <typename T>
QList<Choice> row(
    const QString &stem, T &field, std::initializer_list<int> values, const Action &also = [] {})
{
    QList<Choice> choices;
    for (const int value : values) {
        // The field is captured by reference, so the reporting state has to outlive the page;
        // value and also are copied, because both are gone by the time of a tap.
        const auto choose = [&field, value, also] {
            field = value;
            also();
        };
        choices.append(
            {stem + QString::number(choices.size() + 1), [&field, value] { return field == value; }, choose});
    }
    return choices;
}

} // namespace

void defineIntervalsPage(SettingsDrawer &drawer, ReportingState &state)
{
    const QList<Choice> choices = row("bPosition", state.veskPositionInterval, {1, 2, 5})
                                  + row("bStatic", state.veskStaticInterval, {10, 30, 60})
                                  + row("bNotification", state.veskNotificationInterval, {3, 6, 12, 24},
                                        [&state] { state.isveskforcestatic = true; });
    Page page{.name = "clipReportingIntervals", .title = "REP.INTERVALS"};
    page.render = [choices](const View &view) {
        for (const Choice &choice : choices)
            view[choice.control].setOn(choice.isChosen());
    };
    for (const Choice &choice : choices) {
        page.taps.push_back({.control = choice.control,
                             .steps = atOnce(choice.choose) + atOnce([&drawer] { drawer.putOptions(); }),
                             .flashes = false});
    }
    drawer.define(std::move(page));
}

} // namespace pelorin
