#pragma once

// What the tests of the road traffic noise pages do alike: typing as the user
// does, and the looks of the hint boxes and the greyed boxes.

#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace vellacor::test {

inline QString controlName(const char* n) { return QString::fromLatin1(n); }

// Types a box's text as the user does: the caret in, the old text deleted, the figures typed.
inline void retype(PageHarness& h, const char* box, const QString& text)
{
    h.type(controlName(box), QString());
    QLineEdit* b = h.box(controlName(box));
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, text);
}

// A box and the text it shows.
struct BoxShows {
    const char* box;
    const char16_t* text;
};

// Hint boxes showing their hints in the grey-text colour, enabled.
inline void expectHints(const PageHarness& h, std::initializer_list<BoxShows> hints)
{
    for (const BoxShows& hint : hints) {
        auto* box = h.control<PlaceholderBox>(controlName(hint.box));
        EXPECT_EQ(box->text(), QString::fromUtf16(hint.text)) << hint.box;
        EXPECT_EQ(box->textColour(), systemColour(SystemColour::GreyText)) << hint.box;
        EXPECT_TRUE(box->isEnabled()) << hint.box;
    }
}

// Greyed boxes: their texts, disabled, on the menu colour.
inline void expectGreyed(const PageHarness& h, std::initializer_list<BoxShows> greyed)
{
    for (const BoxShows& g : greyed) {
        QLineEdit* box = h.box(controlName(g.box));
        EXPECT_EQ(box->text(), QString::fromUtf16(g.text)) << g.box;
        EXPECT_FALSE(box->isEnabled()) << g.box;
        EXPECT_EQ(inputBackground(box), systemColour(SystemColour::Menu)) << g.box;
    }
}

// Entering each hint box clears it in the button-text colour; leaving it for
// the box given writes the hint back in grey.
inline void expectHintsClearAndComeBack(PageHarness& h, std::initializer_list<BoxShows> hints, const char* elsewhere)
{
    for (const BoxShows& hint : hints) {
        SCOPED_TRACE(hint.box);
        auto* box = h.control<PlaceholderBox>(controlName(hint.box));
        h.focus(controlName(hint.box));
        EXPECT_EQ(box->text(), u"");
        EXPECT_EQ(box->textColour(), systemColour(SystemColour::ButtonText));
        h.focus(controlName(elsewhere));
        EXPECT_EQ(box->text(), QString::fromUtf16(hint.text));
        EXPECT_EQ(box->textColour(), systemColour(SystemColour::GreyText));
    }
}

// The controls the Tab key visits from where the caret stands, in order.
inline QString tabWalk(int steps)
{
    QStringList walk;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.append(QApplication::focusWidget()->objectName());
    }
    return walk.join(u' ');
}

// A click on a row put every row on the clipboard and confirmed with the
// road pages' own text, OK only, no icon.
inline void expectCopied(PageHarness& h, const QStringList& rows, qsizetype messages = 1)
{
    const FakeDesktop& desktop = h.desktop();
    EXPECT_EQ(desktop.clipboard, rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_EQ(desktop.messages.size(), messages);
    EXPECT_EQ(desktop.messages.back().text, u"已经复制至剪贴板。");
    EXPECT_EQ(desktop.messages.back().title, u"提示");
    EXPECT_EQ(desktop.messages.back().buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(desktop.messages.back().icon, Desktop::Icon::None);
}

} // namespace vellacor::test
