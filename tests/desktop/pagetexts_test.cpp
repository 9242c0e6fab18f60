// Every registered page drawn by a real X server, in every state the sweep
// reaches it in: each character the program writes is drawn with ink in the
// face its control asks for, no character of a caption or label lies under a
// control stacked above it, and none runs past the edge of its control.

#include "calculatorpage.h"
#include "fakedesktop.h"
#include "fonts.h"
#include "form1.h"
#include "hungtest.h"
#include "frame.h"
#include "mdiform1.h"
#include "pagesweep.h"
#include "picturebox.h"
#include "qtprinters.h"
#include "registeredpages.h"
#include "showntexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace pagetexts_test {
namespace {

// A fault found, named after the control that shows it.
using Fault = std::function<void(const QWidget& where, const QString& what)>;

QString quoted(QChar c) { return u'"' + QString(c) + u'"'; }

QString describe(const QWidget& w) { return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName(); }

// The checks of what the user sees, step after step. A control whose texts,
// place and covering siblings are as they were at the last step is not
// looked at again.
class DesktopTextChecks {
public:
    explicit DesktopTextChecks(Fault fault) : fault_(std::move(fault)) {}

    // Each character the program writes into a control must leave ink in the
    // control's own face. What was typed is left out: a page echoes it as it
    // stands, and a box the sweep typed into shows only that.
    void checkInk(const QWidget& root, const QStringList& typed = {},
                  const QHash<const QLineEdit*, QString>& boxesTyped = {})
    {
        look(root);
        for (const QWidget* control : std::as_const(controls_)) {
            if (!control->isVisibleTo(&root))
                continue;
            QStringList texts = textsOf(*control);
            if (inked_.value(control) == texts)
                continue;
            inked_.insert(control, texts);
            if (const auto* box = qobject_cast<const QLineEdit*>(control); box && boxesTyped.value(box) == box->text())
                continue;
            const QFont font = fontOf(*control);
            QString inkless;
            for (const QString& text : std::as_const(texts)) {
                for (const QChar c : inklessCharacters(font, withoutTyped(text, typed))) {
                    if (!inkless.contains(c))
                        inkless += c;
                }
            }
            if (!inkless.isEmpty())
                fault_(*control, QStringLiteral("draws %1 without ink in %2").arg(inkless, font.family()));
        }
    }

    // The characters of every label and caption: none lies under a control
    // stacked above it, nor past its control's edges.
    void checkPlaces(const QWidget& root)
    {
        look(root);
        for (const QWidget* control : std::as_const(captioned_)) {
            if (!control->isVisibleTo(&root))
                continue;
            Place place{captionOf(*control), control->geometry(), {}};
            for (const QWidget* w : coveringSiblings(*control))
                place.above.append({w, w->geometry()});
            if (placed_.value(control) == place)
                continue;
            placed_.insert(control, place);
            checkPlace(*control, place);
        }
    }

private:
    struct Place {
        QString caption;
        QRect geometry;
        QList<QPair<const QWidget*, QRect>> above;
        bool operator==(const Place&) const = default;
    };

    // The controls of the page, found again when the page is opened afresh.
    void look(const QWidget& root)
    {
        if (&root == root_)
            return;
        root_ = &root;
        controls_ = textControls(root);
        captioned_.clear();
        for (const QWidget* control : std::as_const(controls_)) {
            if (qobject_cast<const Frame*>(control) || qobject_cast<const QLabel*>(control) ||
                qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
                captioned_.append(control);
        }
        inked_.clear();
        placed_.clear();
    }

    // Whether a covering control hides that part of its parent: a picture
    // only where it is drawn, the rest wherever it stands.
    static bool hides(const QWidget& cover, const QRectF& area)
    {
        const auto* picture = qobject_cast<const PictureBox*>(&cover);
        if (!picture || picture->autoFillBackground())
            return true;
        const QImage image = picture->pixmap().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect pixels = QRectF(area.translated(-cover.pos()).topLeft() * scale, area.size() * scale)
                                 .toAlignedRect()
                                 .intersected(image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 32)
                    return true;
            }
        }
        return false;
    }

    static QString captionOf(const QWidget& control)
    {
        const QStringList texts = textsOf(control);
        return texts.isEmpty() ? QString() : texts.first();
    }

    void checkPlace(const QWidget& control, const Place& place)
    {
        constexpr qreal tolerance = 0.5;
        if (place.caption.isEmpty())
            return;
        if (const auto* frame = qobject_cast<const Frame*>(&control)) {
            const QFontMetricsF metrics(frame->captionFont(), frame);
            const qreal right = 8 + metrics.horizontalAdvance(frame->title());
            if (right > frame->width() + tolerance)
                fault_(*frame, QStringLiteral("runs its caption %1 px past its right edge").arg(right - frame->width()));
            return;
        }
        const QList<PlacedCharacter> characters = placedCharacters(control);
        // A glyph's ink box is rounded out to whole pixels, so it may stand a pixel past the ink.
        constexpr qreal rounding = 1.01;
        const QRectF own = QRectF(place.geometry).adjusted(-rounding, -rounding, rounding, rounding);
        for (const PlacedCharacter& c : characters) {
            // A glyph without ink (the ink check names it) has no place to stand past an edge.
            if (!c.ink.isEmpty() && !own.contains(c.ink)) {
                const QRectF& r = place.geometry.toRectF();
                const qreal past = std::max({r.left() - c.ink.left(), r.top() - c.ink.top(), c.ink.right() - r.right(),
                                             c.ink.bottom() - r.bottom()});
                fault_(control, QStringLiteral("cuts %1 at its edge, %2 px of it past").arg(quoted(c.character)).arg(past, 0, 'f', 1));
                break;
            }
        }
        for (const auto& [w, geometry] : place.above) {
            const QRectF cover = QRectF(geometry).adjusted(tolerance, tolerance, -tolerance, -tolerance);
            for (const PlacedCharacter& c : characters) {
                if (cover.intersects(c.ink) && hides(*w, c.ink)) {
                    fault_(control, QStringLiteral("has %1 under %2").arg(quoted(c.character), describe(*w)));
                    break;
                }
            }
        }
    }

    Fault fault_;
    const QWidget* root_ = nullptr;
    QList<const QWidget*> controls_;
    QList<const QWidget*> captioned_;
    QHash<const QWidget*, QStringList> inked_;
    QHash<const QWidget*, Place> placed_;
};

class EveryPageOnTheDesktop : public testing::TestWithParam<QString> {};

TEST_P(EveryPageOnTheDesktop, ShowsEveryTextWholeUncoveredAndInked)
{
    const PageRegistry registry = buildPageRegistry();
    const PageInfo* info = registry.byWindowName(GetParam());
    ASSERT_TRUE(info);
    PageSweep sweep(*info, PageSweep::Extent::Shown);
    QString step;
    DesktopTextChecks checks([&](const QWidget& where, const QString& what) { sweep.fault(describe(where), step, what); });
    qsizetype messagesChecked = 0;
    sweep.addStepCheck([&](const QString& stepName) {
        step = stepName;
        const QStringList typed = sweep.typedTexts();
        checks.checkInk(sweep.page(), typed, sweep.typedBoxes());
        checks.checkPlaces(sweep.page());
        // Message boxes are drawn in the application's font.
        const QList<FakeDesktop::MessageBox>& messages = sweep.harness().desktop().messages;
        for (; messagesChecked < messages.size(); ++messagesChecked) {
            const QString text = withoutTyped(messages[messagesChecked].text, typed);
            const QString inkless = inklessCharacters(QApplication::font("QMessageBox"), text);
            if (!inkless.isEmpty())
                sweep.fault(QStringLiteral("a message box"), step, QStringLiteral("draws ") + inkless + QStringLiteral(" without ink"));
        }
    });
    sweep.run();
    expectNoFaults(sweep, info->windowName);
}

INSTANTIATE_TEST_SUITE_P(DesktopTexts, EveryPageOnTheDesktop, testing::ValuesIn(registeredWindowNames()),
                         windowNameOf);

// The main window's own texts: its menus, its status bar and the About page.
TEST(DesktopTexts, TheMenusTheStatusBarAndTheAboutPageDrawEveryCharacterWithInk)
{
    FakeDesktop desktop;
    MDIForm1 window(desktop, buildPageRegistry());
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, hungTestDeadline));
    QStringList faults;
    const Fault fault = [&faults](const QWidget& where, const QString& what) {
        faults.append(describe(where) + u' ' + what);
    };
    DesktopTextChecks checks(fault);
    checks.checkInk(window);
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            const QString inkless = inklessCharacters(menu->font(), action->text());
            if (!inkless.isEmpty())
                fault(*menu, QStringLiteral("draws %1 without ink").arg(inkless));
        }
    }
    ASSERT_TRUE(window.currentPage());
    checks.checkPlaces(*window.currentPage());
    EXPECT_EQ(faults, QStringList());
}

} // namespace
} // namespace pagetexts_test
