// Every registered page drawn by a real X server, in every state the sweep
// reaches it in: each character the program writes is drawn with ink in the
// face its control asks for, no character of a caption or label lies on a
// box, a list or a drop-down or under a control stacked above it, and none
// runs past the edge of its control, nor past the field of its box or
// drop-down.

#include "calculatorpage.h"
#include "choicelist.h"
#include "fakedesktop.h"
#include "fonts.h"
#include "form1.h"
#include "hungtest.h"
#include "frame.h"
#include "listbox.h"
#include "mdiform1.h"
#include "pagesweep.h"
#include "picturebox.h"
#include "placeholderbox.h"
#include "qtprinters.h"
#include "registeredpages.h"
#include "showntexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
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

QString shortened(const QString& text) { return text.size() > 24 ? text.left(20) + QStringLiteral("…") : text; }

// What a page draws at the place and size its layout gives a control: a
// caption on an input, or a text past its field. A box is let run past its
// field only a text too wide for it, which it scrolls; what fits is drawn whole.
struct LaidOutSo {
    QStringView page;
    QStringView control;
    QStringView input; // the input its caption lies on; none where its own text runs past its field
};
const LaidOutSo laidOutSo[] = {
    // The rated output converted from a duty near 1e308, written with all its digits.
    {u"Form4", u"Text1", {}},
    {u"Form6", u"Text1", {}},
    // The equivalent radius of an area near 1e308, written with all its digits.
    {u"Form25", u"Text3", {}},
    // The concentration converted from a mass near 1e308, written with all its digits.
    {u"Form36", u"Text2", {}},
    // "按排气罩灶面总投影面积" is wider than the drop-down the page gives it.
    {u"Form38", u"Combo1", {}},
    // The head count of a power or an area near 1e308, written with all its digits.
    {u"Form38", u"Text3", {}},
};

bool laidOutSoOn(const QWidget& page, const QWidget& control, const QWidget* input)
{
    const QString inputName = input ? input->objectName() : QString();
    return std::any_of(std::begin(laidOutSo), std::end(laidOutSo), [&](const LaidOutSo& so) {
        return so.page == page.objectName() && so.control == control.objectName() && so.input == inputName;
    });
}

QString describe(const QWidget& w) { return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName(); }

// The checks of what the user sees, step after step. A control whose texts
// are as they were at the last step is not looked at again for their ink,
// nor one whose text, place, caret and neighbours are as they were at any
// earlier step for their places.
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

    // The characters of every label and caption: none lies on a box, a list
    // or a drop-down, whichever of the two is drawn over the other, nor under
    // another control stacked above it, nor past its control's edges. Nor does
    // a character of a box's text or of a drop-down's chosen entry lie past
    // its field: a typed text too wide for its box is left out, as the box
    // scrolls it.
    void checkPlaces(const QWidget& root, const QHash<const QLineEdit*, QString>& boxesTyped = {})
    {
        look(root);
        // In the page's coordinates: a caption and an input may have different parents.
        QList<Placed> inputs;
        for (const QWidget* input : std::as_const(inputs_)) {
            if (input->isVisibleTo(&root))
                inputs.append({input, onPage(root, *input)});
        }
        for (const QWidget* control : std::as_const(placedControls_)) {
            if (!control->isVisibleTo(&root))
                continue;
            Place place;
            place.caption = captionOf(*control);
            place.geometry = control->geometry();
            if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
                place.caret = box->cursorPosition();
                place.typed = boxesTyped.contains(box) && boxesTyped.value(box) == box->text();
            } else if (!qobject_cast<const QComboBox*>(control)) {
                for (const QWidget* w : coveringSiblings(*control)) {
                    if (!inputs_.contains(w))
                        place.above.append({w, w->geometry()});
                }
                const QRect near = onPage(root, *control).adjusted(-2, -2, 2, 2);
                for (const Placed& input : std::as_const(inputs)) {
                    if (input.second.intersects(near))
                        place.inputs.append(input);
                }
            }
            QSet<Place>& seen = placed_[control];
            if (seen.contains(place))
                continue;
            seen.insert(place);
            checkPlace(root, *control, place);
        }
    }

private:
    using Placed = QPair<const QWidget*, QRect>;
    struct Place {
        QString caption;
        QRect geometry;
        QList<Placed> above;  // the controls stacked above a caption among its siblings, inputs left out
        QList<Placed> inputs; // the inputs near a caption, in the page's coordinates
        int caret = 0;        // a box's
        bool typed = false;   // whether a box shows the text last typed into it
        bool operator==(const Place&) const = default;
        friend size_t qHash(const Place& place, size_t seed = 0)
        {
            auto ofRect = [](const QRect& r, size_t seed) { return qHashMulti(seed, r.x(), r.y(), r.width(), r.height()); };
            seed = ofRect(place.geometry, qHashMulti(seed, place.caption, place.caret, place.typed));
            for (const auto* controls : {&place.above, &place.inputs}) {
                for (const auto& [w, geometry] : *controls)
                    seed = ofRect(geometry, qHashMulti(seed, w));
            }
            return seed;
        }
    };

    static QRect onPage(const QWidget& root, const QWidget& control)
    {
        return QRect(control.mapTo(&root, QPoint(0, 0)), control.size());
    }

    // The controls of the page, found again when the page is opened afresh.
    // A page may make a control after it opens (Form14 makes each overlay
    // list the first time it has a line to show): the controls are listed
    // again whenever the page holds another count of widgets.
    void look(const QWidget& root)
    {
        const qsizetype widgets = root.findChildren<QWidget*>().size();
        if (&root == root_ && widgets == widgets_)
            return;
        const bool opened = &root != root_;
        root_ = &root;
        widgets_ = widgets;
        controls_ = textControls(root);
        inputs_ = inputControls(root);
        placedControls_.clear();
        for (const QWidget* control : std::as_const(controls_)) {
            if (qobject_cast<const Frame*>(control) || qobject_cast<const QLabel*>(control) ||
                qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control) ||
                qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control))
                placedControls_.append(control);
        }
        if (opened) {
            inked_.clear();
            placed_.clear();
        }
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

    // The text a control shows: a box's, a drop-down's chosen entry, a caption.
    static QString captionOf(const QWidget& control)
    {
        if (const auto* box = qobject_cast<const QLineEdit*>(&control))
            return box->displayText();
        if (const auto* list = qobject_cast<const QComboBox*>(&control))
            return list->currentText();
        const QStringList texts = textsOf(control);
        return texts.isEmpty() ? QString() : texts.first();
    }

    void checkPlace(const QWidget& root, const QWidget& control, const Place& place)
    {
        constexpr qreal tolerance = 0.5;
        if (place.caption.isEmpty())
            return;
        const QList<PlacedCharacter> characters = placedCharacters(control);
        if (const auto* frame = qobject_cast<const Frame*>(&control)) {
            const QFontMetricsF metrics(frame->captionFont(), frame);
            const qreal right = 8 + metrics.horizontalAdvance(frame->title());
            if (right > frame->width() + tolerance)
                fault_(*frame, QStringLiteral("runs its caption %1 px past its right edge").arg(right - frame->width()));
        } else if (!mayRunPast(root, control, place)) {
            checkEdges(control, place.caption, characters);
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
        if (place.inputs.isEmpty())
            return;
        const QPoint toPage = control.parentWidget()->mapTo(&root, QPoint(0, 0));
        for (const auto& [w, geometry] : place.inputs) {
            if (laidOutSoOn(root, control, w))
                continue;
            const QRectF input = QRectF(geometry).adjusted(tolerance, tolerance, -tolerance, -tolerance);
            for (const PlacedCharacter& c : characters) {
                if (input.intersects(c.ink.translated(toPage))) {
                    fault_(control, QStringLiteral("has %1 on %2").arg(quoted(c.character), describe(*w)));
                    break;
                }
            }
        }
    }

    // A box shows only part of a text too wide for it, typed or, where the
    // page declares it, written by the page; any other control runs its text
    // past its field only where the page declares it.
    static bool mayRunPast(const QWidget& root, const QWidget& control, const Place& place)
    {
        const auto* box = qobject_cast<const QLineEdit*>(&control);
        if (box && !overflows(*box))
            return false;
        return (box && place.typed) || laidOutSoOn(root, control, nullptr);
    }

    // Each character's ink within the part of the control that draws it.
    void checkEdges(const QWidget& control, const QString& text, const QList<PlacedCharacter>& characters)
    {
        // A glyph's ink box is rounded out to whole pixels, so it may stand a pixel past the ink.
        constexpr qreal rounding = 1.01;
        const QRectF area = textArea(control);
        const QRectF own = area.adjusted(-rounding, -rounding, rounding, rounding);
        for (const PlacedCharacter& c : characters) {
            // A glyph without ink (the ink check names it) has no place to stand past an edge.
            if (!c.ink.isEmpty() && !own.contains(c.ink)) {
                const qreal past = std::max({area.left() - c.ink.left(), area.top() - c.ink.top(),
                                             c.ink.right() - area.right(), c.ink.bottom() - area.bottom()});
                fault_(control, QStringLiteral("cuts %1 of \"%2\" at its edge, %3 px of it past")
                                    .arg(quoted(c.character), shortened(text))
                                    .arg(past, 0, 'f', 1));
                break;
            }
        }
    }

    Fault fault_;
    const QWidget* root_ = nullptr;
    qsizetype widgets_ = 0;
    QList<const QWidget*> controls_;
    QList<const QWidget*> inputs_;
    QList<const QWidget*> placedControls_;
    QHash<const QWidget*, QStringList> inked_;
    QHash<const QWidget*, QSet<Place>> placed_;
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
        checks.checkPlaces(sweep.page(), sweep.typedBoxes());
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

// The place checks on a small page of framework controls, in pixels: each
// case plants one fault, or none, and names the faults the checks find.
TEST(DesktopTexts, PlaceChecksFindCaptionsOnInputsInEitherOrderAndTextsPastTheirFields)
{
    const QString hint = QStringLiteral("暴雨重现期（年）");
    const QString entry = QStringLiteral("按排气罩灶面总投影面积");
    const QString longFigure = QStringLiteral("1234567890123456789012345");
    auto label = [](QWidget* parent, const QString& text, QRect at) {
        auto* label = new QLabel(text, parent);
        label->setObjectName(QStringLiteral("Label1"));
        label->setGeometry(at);
        return label;
    };
    auto box = []<class Box>(QWidget* parent, Box* box, QRect at) {
        box->setParent(parent);
        box->setObjectName(QStringLiteral("Text1"));
        box->setGeometry(at);
        return box;
    };
    struct Case {
        const char* name;
        std::function<void(QWidget& page)> build;
        bool typed; // whether Text1 holds what the sweep typed
        const char* fault; // the one fault expected, as a pattern; none for none
    };
    const Case cases[] = {
        {"a unit label made after its box, on it",
         [&](QWidget& page) {
             box(&page, new QLineEdit, {10, 10, 65, 21});
             label(&page, QStringLiteral("m"), {60, 12, 17, 17});
         },
         false, R"(^Label1 has "m" on Text1$)"},
        {"a caption made before the box that lies on it",
         [&](QWidget& page) {
             label(&page, QStringLiteral("长度："), {10, 12, 60, 17});
             box(&page, new QLineEdit, {28, 10, 65, 21});
         },
         false, R"(^Label1 has "." on Text1$)"},
        {"a caption on the page over a list in a frame made after it",
         [&](QWidget& page) {
             label(&page, QStringLiteral("说明"), {30, 80, 40, 17});
             auto* frame = new Frame(QStringLiteral("结果"), Qt::blue, &page);
             frame->setGeometry(0, 50, 300, 100);
             auto* list = new ListBox(frame);
             list->setObjectName(QStringLiteral("List1"));
             list->setGeometry(10, 20, 200, 60);
         },
         false, R"(^Label1 has "." on List1$)"},
        {"a unit label beside its box",
         [&](QWidget& page) {
             box(&page, new QLineEdit, {10, 10, 65, 21});
             label(&page, QStringLiteral("m"), {80, 12, 17, 17});
         },
         false, nullptr},
        {"a hint its box is too narrow for",
         [&](QWidget& page) { box(&page, new PlaceholderBox(hint), {10, 10, 65, 21})->showHint(); },
         false, R"(^Text1 cuts "." of "暴雨重现期（年）" at its edge, )"},
        {"a hint its box holds",
         [&](QWidget& page) { box(&page, new PlaceholderBox(hint), {10, 10, 160, 21})->showHint(); }, false,
         nullptr},
        {"a hint written with the caret after it, so that the box shows its end",
         [&](QWidget& page) { box(&page, new QLineEdit, {10, 10, 65, 21})->setText(hint); }, false,
         R"(^Text1 cuts "暴" of "暴雨重现期（年）" at its edge, )"},
        {"a figure the page writes, too long for its box",
         [&](QWidget& page) { box(&page, new QLineEdit, {10, 10, 65, 21})->setText(longFigure); }, false,
         R"(^Text1 cuts "1" of ")"},
        {"the same figure typed, which the box scrolls",
         [&](QWidget& page) { box(&page, new QLineEdit, {10, 10, 65, 21})->setText(longFigure); }, true, nullptr},
        {"a typed figure that fits the width of a box too low for it",
         [&](QWidget& page) { box(&page, new QLineEdit, {10, 10, 65, 10})->setText(QStringLiteral("5")); }, true,
         R"(^Text1 cuts "5" of "5" at its edge, )"},
        {"a drop-down narrower than its chosen entry",
         [&](QWidget& page) {
             auto* list = new ChoiceList(&page);
             list->setObjectName(QStringLiteral("Combo1"));
             list->setGeometry(10, 10, 100, 25);
             list->addItem(entry);
         },
         false, R"(^Combo1 cuts "." of "按排气罩灶面总投影面积" at its edge, )"},
        {"a drop-down its chosen entry fits",
         [&](QWidget& page) {
             auto* list = new ChoiceList(&page);
             list->setGeometry(10, 10, 200, 25);
             list->addItem(entry);
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        page.setObjectName(QStringLiteral("Fixture"));
        page.setFont(pageFont());
        page.resize(320, 160);
        c.build(page);
        QHash<const QLineEdit*, QString> typed;
        if (const auto* text1 = page.findChild<QLineEdit*>(QStringLiteral("Text1")); text1 && c.typed)
            typed.insert(text1, text1->text());
        QStringList faults;
        DesktopTextChecks checks([&faults](const QWidget& where, const QString& what) {
            faults.append(describe(where) + u' ' + what);
        });
        checks.checkPlaces(page, typed);
        if (!c.fault) {
            EXPECT_EQ(faults, QStringList());
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
            EXPECT_TRUE(faults[0].contains(QRegularExpression(QString::fromUtf8(c.fault)))) << faults[0].toStdString();
        }
    }
}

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
