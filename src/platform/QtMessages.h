#pragma once

namespace pelorin {

/// Drops Qt's remark that XDG_RUNTIME_DIR is not set, which would precede every message of a program
/// that runs outside a login session. Call it before the application object is made.
void dropRuntimeFolderWarning();

} // namespace pelorin
