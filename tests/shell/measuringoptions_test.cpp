// The options through which the benchmarks time the built program: the lines
// it writes, and nothing without them.

#include "registry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// Named after the file, so that its local names stay apart in a unity batch.
namespace measuringoptions_test {
namespace {

// Runs the program offscreen until it has written `lines` lines or the time is up, then ends it.
QStringList outputLines(const QStringList& arguments, int lines, int milliseconds = 20000)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELLACOR_PROGRAM), arguments);
    if (!program.waitForStarted(5000))
        return {QStringLiteral("did not start")};
    QByteArray output;
    const QDeadlineTimer deadline(milliseconds);
    while (output.count('\n') < lines && !deadline.hasExpired() && program.state() == QProcess::Running) {
        program.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        output += program.readAllStandardOutput();
    }
    program.kill();
    program.waitForFinished(5000);
    output += program.readAllStandardOutput();
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

qint64 clockReading(const QString& line) { return line.section(u' ', -1).toLongLong(); }

TEST(MeasuringOptions, ReportTheAboutPageShownThenEveryPageOpened)
{
    const QStringList lines = outputLines({QStringLiteral("--report-shown"), QStringLiteral("--open-every-page")}, 2);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("shown "))) << lines[0].toStdString();
    const qsizetype pages = vellacor::buildPageRegistry().pages().size();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("opened %1 ").arg(pages))) << lines[1].toStdString();
    EXPECT_GT(clockReading(lines[0]), 0);
    EXPECT_GT(clockReading(lines[1]), clockReading(lines[0]));
}

TEST(MeasuringOptions, WithoutThemTheProgramWritesNothing)
{
    EXPECT_EQ(outputLines({}, 1, 2000), QStringList());
    EXPECT_EQ(outputLines({QStringLiteral("--open-every-page")}, 1).size(), 1) << "the opened line alone";
}

} // namespace
} // namespace measuringoptions_test
