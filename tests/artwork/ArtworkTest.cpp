/*
 * Loads the QML artwork from the resources and checks it on a scripted device: one test creates
 * each drawing in both themes, the other lays out each dialog on a list of stage sizes and expects
 * no faults. The faults come from a walk over the visible views below a dialog, which judges texts
 * by their cuts and place, and controls by their place and overlaps. Both tests hang what they
 * create into the fixture's Stage, so that has to exist first.
 */
#include "drive/device/ScriptedDevice.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QRegularExpression>

namespace pelorin {
namespace {

constexpr QSize screenShapes[] = {{360, 640}, {360, 780}, {640, 360}, {780, 360},
                                  {336, 640}, {320, 512}, {533, 853}, {640, 1024}};
/// A window that is too high shrinks; below this its controls get too small.
constexpr double smallestScale = 0.85;

/// The files of the artwork below \a folder, as Surface::create() names them.
QStringList drawings(const QString &folder = {})
{
    // What is left between this prefix and the suffix is the name: ":/Pelorin/kit/Button.qml"
    // becomes "kit/Button". The folder stays part of it.
    const QString root = ":/Pelorin/";
    QStringList names;
    for (QDirIterator file(root + folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        names.append(file.next().sliced(root.size()).chopped(qstrlen(".qml")));
    names.removeOne("Theme");
    return names;
}

/// A visible view, and whether it stands in a scrolling window.
struct Shown {
    View view;
    bool scrolls = false;
};

// Goes down depth first. A hidden view is left out with everything below it, and the view passed
// in is not listed itself.
void collect(const View &view, bool scrolls, QList<Shown> &shown)
{
    for (const View &child : view.children()) {
        if (!child.isVisible())
            continue;
        shown.append({child, scrolls});
        // A clipping view hands the flag down but does not get it from its own clip, so the
        // scrolling window itself is still judged by its place.
        collect(child, scrolls || child.item()->clip(), shown);
    }
}

bool isControl(const View &view)
{
    // A "b" and a capital make a control: "bClose" is one, "box" is not. The lookahead excludes
    // the exact name "bWindow", which would otherwise overlap the controls it frames.
    static const QRegularExpression control("^b(?!Window$)[A-Z]");
    return control.match(view.name()).hasMatch();
}

/// Where \a view is, less a margin for rounding.
QRectF core(const View &view)
{
    return view.surfaceRect().adjusted(1, 1, -1, -1);
}

bool overlap(const View &one, const View &other)
{
    // A view inside another shares its area by design, so such a pair is no overlap.
    const bool nested = one.item()->isAncestorOf(other.item()) || other.item()->isAncestorOf(one.item());
    return !nested && core(one).intersects(core(other));
}

bool isCutShort(const View &label)
{
    // An elided text reports itself as truncated; one that spills over its box without being
    // elided shows in the content's size.
    return label.get("truncated").toBool() || label.get("contentWidth").toDouble() > label.width() + 1
           || label.get("contentHeight").toDouble() > label.height() + 1;
}

QStringList faultsOf(const View &dialog, const QRectF &stage)
{
    QList<Shown> shown;
    collect(dialog, false, shown);
    QStringList faults;
    if (const View window = dialog["bWindow"]; window && window.item()->scale() < smallestScale)
        faults.append("too high for the room");
    QList<View> controls;
    for (const auto &[view, scrolls] : shown) {
        const bool label = view.item()->inherits("QQuickText") && !view.text().isEmpty();
        if (label && isCutShort(view))
            faults.append("cut short: " + view.text());
        // What scrolls may lie outside the stage or under a control until it is scrolled into
        // view, so it is tested for cuts alone.
        if (scrolls)
            continue;
        if ((label || isControl(view)) && !stage.contains(core(view)))
            faults.append("off the stage: " + (label ? view.text() : view.name()));
        if (!isControl(view))
            continue;
        // Compared with the controls found before it, so that a pair is reported once.
        for (const View &other : controls) {
            if (overlap(view, other))
                faults.append(view.name() + " overlaps " + other.name());
        }
        controls.append(view);
    }
    return faults;
}

struct Artwork : testing::Test {
    void shape(QSize units)
    {
        surface.setThemeProperty("stageWidth", units.width());
        surface.setThemeProperty("stageHeight", units.height());
    }

    drive::ScriptedDevice device;
    Surface &surface = device.surface;
    View stage = surface.create("Stage", surface.root());
};

// A warning from the artwork fails any test.
TEST_F(Artwork, EveryFileIsDrawnWithoutWarningInBothThemes)
{
    const QStringList names = drawings();
    // Without this an empty resource folder would leave the loop nothing to do, and the test would
    // pass.
    ASSERT_TRUE(names.contains("kit/Button"));
    for (const QString &name : names) {
        const View view = surface.create(name, stage["overlayLayer"]);
        EXPECT_TRUE(view) << qPrintable(name);
        for (const bool night : {true, false}) {
            surface.setThemeProperty("night", night);
            view.settleLayout();
        }
        view.destroy();
    }
}

TEST_F(Artwork, EveryDialogFitsEveryShapeOfScreen)
{
    const QStringList names = drawings("dialogs");
    ASSERT_FALSE(names.isEmpty());
    stage["messageClip"].show();
    for (const QString &name : names) {
        const View dialog = surface.create(name, stage["dialogRoom"]);
        // The same dialog goes through the shapes one after another, so it also has to recover
        // from the shape before.
        for (const QSize units : screenShapes) {
            shape(units);
            dialog.settleLayout();
            dialog.settleLayout(); // what is arranged late changes the widths of what was arranged early
            EXPECT_EQ(faultsOf(dialog, stage.surfaceRect()).join("; "), QString())
                << qPrintable(name) << " at " << units.width() << 'x' << units.height();
        }
        dialog.destroy();
    }
}

} // namespace
} // namespace pelorin
