/*
 * Holds the one dialog view together with the components that work on it.
 */
#pragma once

#include "dialogs/DatePicker.h"
#include "dialogs/DialogView.h"
#include "dialogs/FleetLists.h"
#include "dialogs/KeyRouter.h"
#include "dialogs/LineEditor.h"
#include "dialogs/NoteEditor.h"
#include "dialogs/Prompts.h"
#include "dialogs/SearchList.h"

namespace pelorin {

struct CoreAssembly;
struct Platform;
struct UiAssembly;

/// The components of dialogs/, connected to the layers below.
struct DialogsAssembly {
    DialogsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui);

    // Declared first: keys, noteEditor, fleetLists, searchList, datePicker and prompts are built
    // with a reference to it.
    DialogView view;
    KeyRouter keys;
    LineEditor lineEditor;
    NoteEditor noteEditor;
    FleetLists fleetLists;
    SearchList searchList;
    DatePicker datePicker;
    Prompts prompts;
};

} // namespace pelorin
