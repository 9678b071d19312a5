#pragma once

#include <QString>

namespace pelorin {

/// Why \a folder can never be the data folder, as the end of a sentence that begins with its name; empty
/// when it is one or may become one. A folder that is missing, or out of reach for now, may.
QString faultOfDataFolder(const QString &folder);

} // namespace pelorin
