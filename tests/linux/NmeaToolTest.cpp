#include "Sentences.h"
#include "support/ChildProcess.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace pelorin {
namespace {

/// What the tool did with \a arguments.
struct Ran {
    int status;
    QStringList lines;
    QString errors;
};

Ran run(const QStringList &arguments)
{
    ChildProcess tool(PELORIN_NMEA, arguments);
    const int status = tool.finish();
    return {status, tool.output().split(u'\n', Qt::SkipEmptyParts), tool.errors()};
}

TEST(NmeaTool, PrintsWhatALinkAndAReplayHandOnAtTheirPace)
{
    // Three moments a second apart, making way north, with a line between the RMC and the GGA of each.
    const QTemporaryDir folder;
    QFile log(folder.filePath("log.nmea"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    for (int second = 0; second < 3; ++second) {
        const QByteArray place = placeFields(37.5 + second * 1e-4, 23.25, 4);
        log.write(rmcAt("GP", place, second) + sentence("GPGSV,1,1,00") + ggaAt("GP", place, second));
    }
    log.close();

    const struct {
        QString mode;
        QList<qint64> at;
    } cases[] = {
        // Each moment is whole with its GGA, which comes two lines after the RMC that begins its second.
        {"--link", {20, 1020, 2020}},
        {"--replay", {0, 1000, 2000}},
    };
    for (const auto &[mode, at] : cases) {
        const Ran tool = run({mode, log.fileName()});
        EXPECT_EQ(tool.status, 0) << mode.toStdString() << ' ' << tool.errors.toStdString();
        ASSERT_EQ(tool.lines.size(), 3) << mode.toStdString() << ' ' << tool.lines.join(u'\n').toStdString();
        EXPECT_EQ(tool.lines[1],
                  QString(R"({"at": %1, "time": "23:59:51.000", "lat": 37.5001, "lon": 23.25, )"
                          R"("speed": 5.144444444, "course": 90, "altitude": 1, "accuracy": 12})")
                      .arg(at[1]))
            << mode.toStdString();
        for (qsizetype i = 0; i < at.size(); ++i) {
            const QJsonObject fix = QJsonDocument::fromJson(tool.lines[i].toUtf8()).object();
            EXPECT_EQ(fix["at"].toInteger(), at[i]) << mode.toStdString() << ' ' << i;
            EXPECT_EQ(fix["time"].toString(), QTime(23, 59, 50).addSecs(int(i)).toString("hh:mm:ss.zzz"))
                << mode.toStdString() << ' ' << i;
        }
    }
}

TEST(NmeaTool, RefusesBadArgumentsAndWhatItCannotReadInOneLine)
{
    const QTemporaryDir folder;
    const QStringList cases[] = {
        {},
        {"--link"},
        {"--play", folder.filePath("log")},
        {"--link", folder.filePath("log"), "--replay"},
        {"--replay", folder.filePath("missing")},
        {"--link", folder.path()},
    };
    for (const QStringList &arguments : cases) {
        const Ran tool = run(arguments);
        EXPECT_EQ(tool.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(tool.lines.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_EQ(tool.errors.count(u'\n'), 1) << tool.errors.toStdString();
    }
}

} // namespace
} // namespace pelorin
