/*
 * Hands texts and addresses straight to Qt and keeps no state; the QGuiApplication must exist
 * before either class is used.
 */
#pragma once

/// The desktop's clipboard and web browser.

#include "platform/Browser.h"
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace pelorin {

class DesktopClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
};

class DesktopBrowser final : public Browser
{
    void show(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

} // namespace pelorin
