/*
 * Turns a permission status into a fixed word; Undecided, like a value outside the enumeration,
 * leaves the switch for "unknown".
 */
#include "platform/Permissions.h"

namespace pelorin {

QString nameOf(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::Granted:
        return "granted";
    case PermissionStatus::OnlyWhenInUse:
        return "onlyWhenInUse";
    case PermissionStatus::Denied:
        return "denied";
    case PermissionStatus::Undecided:
        break;
    }
    return "unknown";
}

} // namespace pelorin
