#pragma once

#include "platform/Permissions.h"

namespace pelorin {

/// Linux asks the user for none of these.
class GrantedPermissions final : public Permissions
{
public:
    PermissionStatus status(Permission) const override { return PermissionStatus::Granted; }

    bool request(Permission permission) override
    {
        const auto answer = [this, permission] { emit answered(permission, status(permission)); };
        return QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection);
    }
};

} // namespace pelorin
