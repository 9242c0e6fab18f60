/*
 * Tests the status bar's clock and version texts, first as pure formatting functions checked
 * against tables, then in the running main window built by ShellTest. The window reads the
 * fixture's `now` field as its clock, so each window test sets the time and then calls
 * refreshClock or waits for the timer. The clock timer is single-shot and is rearmed on every
 * refresh for the rest of the current second plus clockTickMargin. The last test reads the real
 * machine clock through systemClock.
 */
#include "hungtest.h"
#include "mdiform1.h"
#include "shellfixture.h"
#include "statusclock.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

using namespace vellacor;
using vellacor::test::hungTestDeadline;
using vellacor::test::ShellTest;

// Named after the file, so that its local names stay apart in a unity batch.
namespace statusclock_test {
namespace {

// Milliseconds are dropped, not rounded, so 23:59:59.999 reads 23:59:59; September alone takes
// four letters, and the leap day 2024-02-29 is included.
TEST(StatusClockTexts, DateAndTimeReadAsThePanelsShowThem)
{
    struct Case {
        QDateTime at;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {{QDate(2026, 1, 5), QTime(7, 3, 9)}, "Jan 5, 2026 AD", "07:03:09"},
        {{QDate(2026, 9, 9), QTime(21, 0, 0)}, "Sept 9, 2026 AD", "21:00:00"},
        {{QDate(2026, 12, 31), QTime(23, 59, 59, 999)}, "Dec 31, 2026 AD", "23:59:59"},
        {{QDate(2027, 2, 28), QTime(0, 0, 0)}, "Feb 28, 2027 AD", "00:00:00"},
        {{QDate(2024, 2, 29), QTime(12, 30, 0, 500)}, "Feb 29, 2024 AD", "12:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(statusDateText(c.at), QString::fromLatin1(c.date));
        EXPECT_EQ(statusTimeText(c.at), QString::fromLatin1(c.time));
    }
    // Every month is checked on day 10, so a wrong abbreviation in a month the table above misses
    // still shows.
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        const QString text = statusDateText({QDate(2026, month, 10), QTime(9, 0)});
        EXPECT_EQ(text, QString::fromLatin1(months[month - 1]) + QStringLiteral(" 10, 2026 AD"));
    }
}

// A version of two parts gets a zero revision ("2.2" reads "Version 2.2.0"), and parts of several
// digits are kept whole.
TEST(StatusClockTexts, VersionPanelWritesMajorMinorAndRevision)
{
    EXPECT_EQ(versionPanelText(QStringLiteral("2.2.7")), QStringLiteral("Version 2.2.7"));
    EXPECT_EQ(versionPanelText(QStringLiteral("2.2.0")), QStringLiteral("Version 2.2.0"));
    EXPECT_EQ(versionPanelText(QStringLiteral("2.2")), QStringLiteral("Version 2.2.0"));
    EXPECT_EQ(versionPanelText(QStringLiteral("10.0.12")), QStringLiteral("Version 10.0.12"));
}

// Finds the clock timer by its object name; it is null when absent, which is why the tests assert
// on it first.
class StatusBar : public ShellTest {
protected:
    QTimer* timer() const { return window().findChild<QTimer*>(QStringLiteral("Timer1")); }
};

// 96 pixels is an inch at 96 dots per inch; the fixture starts at 07:03:09.400, shown without its
// milliseconds.
TEST_F(StatusBar, HasFourPanelsAtLeastAnInchWide)
{
    start();
    const auto* bar = window().findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_TRUE(bar);
    for (int panel = 1; panel <= 4; ++panel) {
        const auto* label = bar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
        ASSERT_TRUE(label) << panel;
        EXPECT_GE(label->width(), 96) << panel;
    }
    EXPECT_EQ(window().panelText(1), QStringLiteral("Jan 5, 2026 AD"));
    EXPECT_EQ(window().panelText(2), QStringLiteral("07:03:09"));
}

// Counts the layout requests a widget receives.
class LayoutRequests final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The bool adds 1 per LayoutRequest and 0 otherwise; returning false lets every event go
        // on to the bar.
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

TEST_F(StatusBar, ATickRepaintsItsPanelsWithoutLayingOutTheBar)
{
    start();
    auto* bar = window().findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    // Lets the bar's first layout finish before the geometries are recorded, so that only requests
    // caused by the tick are counted.
    QCoreApplication::processEvents();
    const QRect date = bar->findChild<QLabel*>(QStringLiteral("Panel1"))->geometry();
    const QRect time = bar->findChild<QLabel*>(QStringLiteral("Panel2"))->geometry();
    LayoutRequests requests;
    bar->installEventFilter(&requests);
    // The widest month of the year, and a new second.
    now = QDateTime(QDate(2026, 9, 28), QTime(23, 58, 59));
    window().refreshClock();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    const auto* panel = bar->findChild<QLabel*>(QStringLiteral("Panel1"));
    EXPECT_EQ(panel->text(), QStringLiteral("Sept 28, 2026 AD"));
    EXPECT_GE(panel->width(), panel->sizeHint().width());
    EXPECT_EQ(panel->geometry(), date);
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("Panel2"))->geometry(), time);
}

TEST_F(StatusBar, ClockTicksJustAfterEachSecondBeginsAndReAligns)
{
    start();
    ASSERT_TRUE(timer());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_TRUE(timer()->isSingleShot());
    EXPECT_EQ(timer()->timerType(), Qt::PreciseTimer);
    // Read at .400: the next tick is due 600 ms later, just past the boundary.
    EXPECT_EQ(timer()->interval(), 600 + clockTickMargin);

    // A tick that came early finds the old second and waits for the boundary.
    now = QDateTime(QDate(2026, 1, 5), QTime(7, 3, 9, 995));
    // At 09.995 the second is still 09, so the text stays and the timer waits out the 5 ms left,
    // plus the margin.
    window().refreshClock();
    EXPECT_EQ(window().panelText(2), QStringLiteral("07:03:09"));
    EXPECT_EQ(timer()->interval(), 5 + clockTickMargin);

    // The clock moves on; the next real tick shows it and sets a whole second.
    now = QDateTime(QDate(2026, 1, 6), QTime(0, 0, 0, 3));
    // The spy is made before the wait; the timeout it catches runs the refresh that reads the new
    // `now` at 00:00:00.003, leaving 997 ms to the next boundary.
    QSignalSpy ticks(timer(), &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(hungTestDeadline));
    EXPECT_EQ(window().panelText(1), QStringLiteral("Jan 6, 2026 AD"));
    EXPECT_EQ(window().panelText(2), QStringLiteral("00:00:00"));
    EXPECT_EQ(timer()->interval(), 997 + clockTickMargin);
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(StatusBar, ATickThatComesLateStillWaitsForTheNextSecondOnly)
{
    start();
    // A loaded machine delivers the tick 300 ms after the boundary: the new
    // second shows, and the next tick is set for the boundary after it.
    now = QDateTime(QDate(2026, 1, 5), QTime(7, 3, 10, 300));
    // 1000 − 300 = 700: the interval is measured from the time read, not a fixed second, so late
    // ticks do not add up to drift.
    window().refreshClock();
    EXPECT_EQ(window().panelText(2), QStringLiteral("07:03:10"));
    EXPECT_EQ(timer()->interval(), 700 + clockTickMargin);
}

TEST(SystemClock, ReadsTheMachinesLocalTime)
{
    // The read is bracketed between two current times and must be in local time.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime read = MDIForm1::systemClock();
    EXPECT_LE(before, read);
    EXPECT_LE(read, QDateTime::currentDateTime());
    EXPECT_EQ(read.timeSpec(), Qt::LocalTime);
}

} // namespace
} // namespace statusclock_test
