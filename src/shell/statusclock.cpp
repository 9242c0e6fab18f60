/*
 * Builds the status bar's date, time and version texts and the wait until the clock's next whole
 * second. Each function works alone from its argument and keeps no state.
 */
#include "statusclock.h"

#include <QVersionNumber>

#include <array>

namespace vellacor {

QString statusDateText(const QDateTime& at)
{
    // Eleven names, with September written "Sept".
    static constexpr std::array<QStringView, 11> months = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                           u"Jul", u"Aug", u"Sept", u"Oct", u"Nov"};
    const QDate date = at.date();
    const int month = date.month();
    // Any month number past November reads "Dec".
    const QStringView name = month >= 1 && month <= 11 ? months[month - 1] : QStringView(u"Dec");
    return QStringLiteral("%1 %2, %3 AD").arg(name).arg(date.day()).arg(date.year());
}

QString statusTimeText(const QDateTime& at) { return at.time().toString(QStringLiteral("hh:mm:ss")); }

QString versionPanelText(const QString& version)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("Version %1.%2.%3")
        .arg(number.majorVersion())
        .arg(number.minorVersion())
        .arg(number.microVersion());
}

// At 12:00:00.250 the wait is 1000 - 250 + 2 = 752 ms.
int msecsToNextClockTick(const QDateTime& at) { return 1000 - at.time().msec() + clockTickMargin; }

} // namespace vellacor
