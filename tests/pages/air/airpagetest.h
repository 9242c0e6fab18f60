#pragma once

// What the tests of the 气 pages share: the focus chain, a click where the
// user clicks an option or a check box, and the look of the rated-output
// conversion group of the boiler pages.

#include "lineshape.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "systemcolour.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vellacor::test::airpage {

// The named controls in the order the page's focus chain visits them, from the first of them.
inline QStringList focusChain(const PageHarness& h, const QStringList& names)
{
    QStringList chain = focusChainNames(h.control(names.first()));
    chain.removeIf([&names](const QString& name) { return !names.contains(name); });
    return chain;
}

// A click on the caption, at the left end of the control, as the user clicks it.
inline void clickCaption(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

// The conversion group's look: whether its options are open (none chosen),
// the background of its closed unit boxes and the colour of its lines.
inline void expectConversionLook(const PageHarness& h, bool optionsOpen, SystemColour boxes, SystemColour lines)
{
    for (const char* name : {"Option4", "Option5"}) {
        const auto* option = h.control<OptionButton>(QString::fromLatin1(name));
        EXPECT_EQ(option->isEnabled(), optionsOpen) << name;
        EXPECT_FALSE(option->isChecked()) << name;
    }
    for (const char* name : {"Text4", "Text5"}) {
        EXPECT_FALSE(h.box(QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_EQ(inputBackground(h.box(QString::fromLatin1(name))), systemColour(boxes)) << name;
    }
    for (const char* name : {"Line1", "Line2", "Line3"})
        EXPECT_EQ(h.control<LineShape>(QString::fromLatin1(name))->colour(), systemColour(lines)) << name;
}

} // namespace vellacor::test::airpage
