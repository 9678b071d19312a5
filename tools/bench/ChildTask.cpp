/*
 * Turns a task into command-line words and back; both functions must keep the same order.
 */
#include "Bench.h"

namespace pelorin::bench {

QStringList ChildTask::arguments() const
{
    QStringList words{dataDir, settingsFile, passageFile};
    if (report)
        words.append("report");
    return words;
}

ChildTask ChildTask::parse(const QStringList &arguments)
{
    // Index 0 is the program's name, so the words start at 1; a missing one reads as empty.
    return {.dataDir = arguments.value(1),
            .settingsFile = arguments.value(2),
            .passageFile = arguments.value(3),
            .report = arguments.value(4) == "report"};
}

} // namespace pelorin::bench
