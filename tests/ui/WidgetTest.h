#pragma once

#include "drive/device/Hand.h"
#include "support/Testing.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace pelorin {

/// A device and a hand, for a widget on a piece of artwork that the test draws itself.
class WidgetTest : public testing::Test
{
protected:
    View draw(const QByteArray &qml)
    {
        QQmlComponent component(&device.surface.engine());
        component.setData("import QtQuick\nimport Pelorin\n" + qml, {});
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setParent(device.surface.root().item());
        item->setParentItem(device.surface.root().item());
        View(item).settleLayout();
        return View(item);
    }

    drive::ScriptedDevice device;
    drive::Hand hand{device};
};

} // namespace pelorin
