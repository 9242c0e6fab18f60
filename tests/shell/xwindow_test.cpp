// The built program in a real X server: its main window must appear under
// its caption and show something drawn.

#include "hungtest.h"
#include "virtualdisplay.h"

#include <QByteArray>
#include <QtEndian>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// Named after the file, so that its local names stay apart in a unity batch.
namespace xwindow_test {
namespace {

using vellacor::test::endWithTest;
using vellacor::test::hungTestDeadline;
using vellacor::test::millisecondsLeft;
using vellacor::test::VirtualDisplay;

const QString caption = QStringLiteral("Vellacor | Quillmarsh");

QString run(const QString& program, const QStringList& arguments, const QDeadlineTimer& deadline)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(millisecondsLeft(deadline)) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

struct Screenshot {
    int width = 0;
    int height = 0;
    int distinctColours = 0;
    double commonestShare = 1; // of the pixels in the commonest colour
};

quint32 bigEndian(const QByteArray& data, qsizetype at)
{
    const auto* b = reinterpret_cast<const uchar*>(data.constData() + at);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// Reads a 32-bit TrueColor XWD dump as xwd writes it.
std::optional<Screenshot> readXwd(const QByteArray& data)
{
    if (data.size() < 100)
        return std::nullopt;
    const quint32 headerSize = bigEndian(data, 0);
    const int width = static_cast<int>(bigEndian(data, 16));
    const int height = static_cast<int>(bigEndian(data, 20));
    const quint32 bitsPerPixel = bigEndian(data, 44);
    const quint32 bytesPerLine = bigEndian(data, 48);
    const quint32 colours = bigEndian(data, 76);
    const qsizetype pixels = headerSize + qsizetype(colours) * 12;
    if (bitsPerPixel != 32 || width <= 0 || height <= 0 || data.size() < pixels + qsizetype(bytesPerLine) * height)
        return std::nullopt;
    QHash<quint32, int> counts;
    for (int y = 0; y < height; ++y) {
        const char* line = data.constData() + pixels + qsizetype(bytesPerLine) * y;
        for (int x = 0; x < width; ++x)
            ++counts[qFromUnaligned<quint32>(line + 4 * x) & 0xffffff];
    }
    int commonest = 0;
    for (const int count : counts)
        commonest = std::max(commonest, count);
    return Screenshot{width, height, static_cast<int>(counts.size()), double(commonest) / (double(width) * height)};
}

TEST(RealWindow, TheProgramShowsItsMainWindowUnderItsCaption)
{
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start (scripts/setup.sh installs it)";
    // One deadline for the program's start, its window mapped and its window drawn.
    const QDeadlineTimer deadline(hungTestDeadline);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    endWithTest(program);
    program.start(QStringLiteral(VELLACOR_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(millisecondsLeft(deadline)));

    // Wait for the window to be mapped.
    QString info;
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        info = run(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display.name(), QStringLiteral("-name"), caption},
                   deadline);
        if (info.contains(QStringLiteral("Map State: IsViewable")))
            break;
        // A pause that sees the program end, which its state alone would not
        // show without an event loop.
        program.waitForFinished(100);
    }
    ASSERT_TRUE(info.contains(QStringLiteral("Map State: IsViewable"))) << info.toStdString();
    const QString id = QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(info).captured(1);
    ASSERT_FALSE(id.isEmpty());

    // The first paint may come a while after the map: look at what the
    // window shows until it is drawn.
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("window.xwd"));
    std::optional<Screenshot> shot;
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        program.waitForFinished(100);
        run(QStringLiteral("xwd"),
            {QStringLiteral("-display"), display.name(), QStringLiteral("-id"), id, QStringLiteral("-silent"),
             QStringLiteral("-out"), dump},
            deadline);
        QFile file(dump);
        if (file.open(QIODevice::ReadOnly))
            shot = readXwd(file.readAll());
        if (shot && shot->distinctColours >= 16 && shot->commonestShare < 0.9)
            break;
    }
    program.kill();
    program.waitForFinished(millisecondsLeft(deadline));

    ASSERT_TRUE(shot) << "no screenshot of the window";
    EXPECT_GE(shot->width, 659);
    EXPECT_GE(shot->height, 622);
    // Menus, the About page's texts and pictures and the status bar: many colours, no single one near all.
    EXPECT_GE(shot->distinctColours, 16);
    EXPECT_LT(shot->commonestShare, 0.9);
}

} // namespace
} // namespace xwindow_test
