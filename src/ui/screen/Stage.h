#pragma once

#include "platform/View.h"

namespace pelorin {

class Surface;

/// The layers of the screen. All are measured in layout units, and lay themselves out.
struct Stage {
    explicit Stage(Surface &surface);
    ~Stage();
    Q_DISABLE_COPY_MOVE(Stage)

    const View root;
    const View veskClip;
    const View veskInfoClip;
    const View bSetup;
    const View blurClipOptionsBitmapContainer;
    const View drawerLayer;
    const View blurClipBitmapContainer;
    const View messageClip;
    const View pickerLayer;
    const View loadingclip;
    const View simpleMessageClip;
    const View overlayLayer;
};

} // namespace pelorin
