#pragma once

/// The two sides of the app's benchmark. The parent runs the stand-in service, prepares data folders with
/// the driver and measures there what needs no window; each launch is a child, the same program started
/// again with --child, which says on standard output what happened, one word a line, as it happens.

#include <QStringList>

namespace pelorin::bench {

/// The child's words, in the order in which they come.
namespace said {
inline constexpr char frame[] = "frame";
inline constexpr char ready[] = "ready";
inline constexpr char reporting[] = "reporting";
/// The quiet spell that is measured begins.
inline constexpr char quiet[] = "quiet";
/// Followed by: processor milliseconds, wall milliseconds, frames drawn.
inline constexpr char idle[] = "idle";
/// Followed by the resident set, in kilobytes.
inline constexpr char resident[] = "resident";
} // namespace said

inline constexpr char childOption[] = "--child";

/// What the child is to do, as its command line gives it after --child.
struct ChildTask {
    /// "floor" or "app".
    QString kind;
    QString dataDir;
    QString settingsFile;
    QString passageFile;
    /// Start reporting once signed in, and measure the quiet that follows.
    bool report = false;

    QStringList arguments() const;
    static ChildTask parse(const QStringList &arguments);
};

/// Runs a child; the application object is still to be made.
int runChild(int argc, char *argv[]);

} // namespace pelorin::bench
