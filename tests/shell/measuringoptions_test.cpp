// The options through which the benchmarks time the built program: the lines
// it writes, and nothing without them.

#include "hungtest.h"
#include "registry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// Named after the file, so that its local names stay apart in a unity batch.
namespace measuringoptions_test {
namespace {

using vellacor::test::hungTestDeadline;
using vellacor::test::millisecondsLeft;

// Runs the program offscreen, then ends it, and gives back the lines it wrote:
// all of them up to one that begins with `last`, the last line the options
// write, or, with no `last`, all it wrote in `quiet` milliseconds once running.
QStringList programLines(const QStringList& arguments, const QString& last, int quiet = 0)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    const QDeadlineTimer deadline(hungTestDeadline);
    program.start(QStringLiteral(VELLACOR_PROGRAM), arguments);
    if (!program.waitForStarted(millisecondsLeft(deadline)))
        return {QStringLiteral("did not start")};
    const QDeadlineTimer end = last.isEmpty() ? QDeadlineTimer(quiet) : deadline;
    QByteArray output;
    auto lastWritten = [&] {
        const qsizetype lineEnd = output.lastIndexOf('\n');
        return lineEnd < 0 ? QByteArray() : output.left(lineEnd).split('\n').last();
    };
    while ((last.isEmpty() || !lastWritten().startsWith(last.toUtf8())) && !end.hasExpired() &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(millisecondsLeft(end));
        output += program.readAllStandardOutput();
    }
    program.kill();
    program.waitForFinished(millisecondsLeft(deadline));
    output += program.readAllStandardOutput();
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

qint64 clockReading(const QString& line) { return line.section(u' ', -1).toLongLong(); }

TEST(MeasuringOptions, ReportTheAboutPageShownThenEveryPageOpened)
{
    const QStringList lines =
        programLines({QStringLiteral("--report-shown"), QStringLiteral("--open-every-page")}, QStringLiteral("opened "));
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("shown "))) << lines[0].toStdString();
    const qsizetype pages = vellacor::buildPageRegistry().pages().size();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("opened %1 ").arg(pages))) << lines[1].toStdString();
    EXPECT_GT(clockReading(lines[0]), 0);
    EXPECT_GT(clockReading(lines[1]), clockReading(lines[0]));
}

TEST(MeasuringOptions, WithoutThemTheProgramWritesNothing)
{
    // No line comes to wait for. What the program might write comes once its
    // About page is on screen, well within the wait on an idle machine; a
    // loaded one only delays it, so the short wait cannot fail a program that
    // writes nothing.
    EXPECT_EQ(programLines({}, QString(), 2000), QStringList());
    // The one option alone: its line, the program's last, and no line before it.
    const QStringList opened = programLines({QStringLiteral("--open-every-page")}, QStringLiteral("opened "));
    ASSERT_EQ(opened.size(), 1) << opened.join(u'|').toStdString();
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("opened "))) << opened[0].toStdString();
}

} // namespace
} // namespace measuringoptions_test
