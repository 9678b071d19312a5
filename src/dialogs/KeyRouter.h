#pragma once

#include <QObject>

#include <functional>

namespace pelorin {

class DialogView;
class Governor;
class OptionPicker;
class Surface;
struct KeyPress;

/// Decides which layer steps back at the Back key, and hands Enter to the open dialog.
class KeyRouter : public QObject
{
public:
    struct Needs {
        Surface &surface;
        Governor &governor;
        OptionPicker &picker;
        DialogView &dialogs;
    };

    explicit KeyRouter(const Needs &needs);

    /// Asked when neither the picker nor a dialog takes Back; says whether the drawer stepped back.
    std::function<bool()> stepBackInDrawer;

    /// Until this is called, keys are left to the platform.
    void start();

private:
    void checkKeypress(KeyPress &press);
    bool stepBack();

    Needs use_;
};

} // namespace pelorin
