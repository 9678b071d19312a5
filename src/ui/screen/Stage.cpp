/*
 * Creates the stage artwork and looks up its layers by name, once, for the other screen classes to
 * share.
 */
#include "ui/screen/Stage.h"

#include "platform/Surface.h"

namespace pelorin {

// The layers are looked up through root, which must therefore stay the first member.
Stage::Stage(Surface &surface)
    : root(surface.create("Stage", surface.root()))
    , veskClip(root["veskClip"])
    , veskInfoClip(root["veskInfoClip"])
    , bSetup(root["bSetup"])
    , blurClipOptionsBitmapContainer(root["blurClipOptionsBitmapContainer"])
    , drawerLayer(root["drawerLayer"])
    , blurClipBitmapContainer(root["blurClipBitmapContainer"])
    , messageClip(root["messageClip"])
    , pickerLayer(root["pickerLayer"])
    , loadingclip(root["loadingclip"])
    , simpleMessageClip(root["simpleMessageClip"])
    , overlayLayer(root["overlayLayer"])
{}

Stage::~Stage()
{
    root.destroy();
}

} // namespace pelorin
