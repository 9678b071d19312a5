/*
 * Checks when the views left out of the first frame are made: once that frame is shown, when the
 * app asks for them, or earlier if something needs one. A view that has not been made converts to
 * false, which is how the tests tell. deferUntilFirstFrame() comes before the stage is created in
 * both.
 */
#include "platform/Surface.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QImage>
#include <QQuickWindow>

namespace pelorin {
namespace {

/// Views that the first frame never shows, and which are made after it.
const QStringList madeAfterFirstFrame{"veskClip.bStart", "veskInfoClip.text1", "simpleMessageClip.stext",
                                      "leftClip.oText", "leftClip.bOK"};

TEST(SurfaceTest, TheFirstFrameLeavesOutWhatItDoesNotShowAndTheRestFollowsAtTheFirstOfTwoCues)
{
    const std::pair<const char *, std::function<void(Surface &)>> cues[]{
        {"the first frame", [](Surface &surface) { surface.window().show(); }},
        {"the app's need", [](Surface &surface) { surface.completeArtwork(); }},
    };
    // Each cue gets a surface of its own, so either one must be enough alone.
    for (const auto &[cue, give] : cues) {
        Surface surface({420, 800});
        surface.deferUntilFirstFrame();
        int completions = 0;
        QObject::connect(&surface, &Surface::artworkCompleted, [&] { ++completions; });
        const View stage = surface.create("Stage", surface.root());
        surface.create("stage/Drawer", stage["drawerLayer"], {{"visible", false}});
        stage["loadingclip"].show();
        for (const QString &path : madeAfterFirstFrame)
            EXPECT_FALSE(stage[path]) << path.toStdString();
        const QImage first = surface.grab();

        give(surface);
        ASSERT_TRUE(eventually([&] { return bool(stage["veskClip.bStart"]); })) << cue;
        for (const QString &path : madeAfterFirstFrame)
            EXPECT_TRUE(stage[path]) << path.toStdString() << " after " << cue;
        // The views made late must not show in a stage that has not changed otherwise.
        EXPECT_EQ(surface.grab(), first) << "the first frame looks the same after " << cue;
        // Asking again once all is made must not announce completion a second time.
        surface.completeArtwork();
        EXPECT_EQ(completions, 1) << cue;
    }
}

TEST(SurfaceTest, WhatIsNeededBeforeTheFirstFrameIsMadeThen)
{
    Surface surface({420, 800});
    surface.deferUntilFirstFrame();
    const View stage = surface.create("Stage", surface.root());
    EXPECT_FALSE(stage["bRefresh"]);
    // Showing this segment needs the button, so it is made at once, without waiting for either
    // cue.
    stage["loadingclip"].setSegment("error");
    EXPECT_TRUE(stage["bRefresh"]);
    stage["loadingclip"].setSegment("loading");
    EXPECT_TRUE(stage["bRefresh"]) << "it is kept";
}

} // namespace
} // namespace pelorin
