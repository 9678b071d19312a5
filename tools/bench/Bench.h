#pragma once

/// The sides of the app's benchmark. The parent runs the stand-in service, prepares data folders with
/// the driver and measures there what needs no window. Each launch is a program of its own: the floor, an
/// almost empty window, or the app, which is linked as the app is. Each says on standard output what
/// happened, one word a line, as it happens.

#include <QStringList>

#include <chrono>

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

/// How long after its first frame a launch says how much memory it holds: the start has settled by then.
inline constexpr std::chrono::milliseconds settledAfterFrame{2500};

/// The programs beside the benchmark's own.
inline constexpr char floorProgram[] = "pelorin-bench-floor";
inline constexpr char appProgram[] = "pelorin-bench-app";

/// What the app's launch is to do, as its command line gives it.
struct ChildTask {
    QString dataDir;
    QString settingsFile;
    QString passageFile;
    /// Start reporting once signed in, and measure the quiet that follows.
    bool report = false;

    QStringList arguments() const;
    static ChildTask parse(const QStringList &arguments);
};

} // namespace pelorin::bench
