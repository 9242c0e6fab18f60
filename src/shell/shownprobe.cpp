#include "shownprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace vellacor {

namespace {

// Lives as the widget's child, so that it goes with the widget. On the first
// paint it hands the call to the application object, which outlives the
// widget: the call may well close the very page that was painted.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            // Queued: the paint pass and its flush end before the call runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(then_), Qt::QueuedConnection);
            then_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> then)
{
    new FirstPaintWatch(widget, std::move(then));
}

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void writeMeasurementLine(const QString& words)
{
    const QByteArray line = words.toUtf8() + ' ' + QByteArray::number(monotonicNanoseconds()) + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fflush(stdout);
}

} // namespace vellacor
