#pragma once

#include "ui/entry/TextField.h"

namespace pelorin {

class DialogView;

/// The field of several lines in which a note is written, and the two dialogs that show it. The app
/// offers them, but no screen opens them yet.
class NoteEditor
{
public:
    static constexpr int longestNote = 500;

    NoteEditor(Surface &surface, Clock &clock, DialogView &dialogs);

    TextField stAddNote;
};

} // namespace pelorin
