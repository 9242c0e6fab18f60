#pragma once

#include "calculatorpage.h"
#include "fakedesktop.h"
#include "hungtest.h"
#include "qtprinters.h"
#include "mdiform1.h"
#include "menutable.h"
#include "registry.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vellacor::test {

// A menu bar of one page item, 水 › 冷却循环水, that opens the given page.
template <PageInfo (&page)()>
inline constexpr MenuEntry standInMenus[] = {
    {0, MenuEntryKind::Menu, u"水", "water"},
    pageItem(1, u"冷却循环水", "cooling_water", page),
};

template <PageInfo (&page)()>
PageRegistry standInRegistry()
{
    static_assert(isMenuTree(standInMenus<page>));
    return PageRegistry(standInMenus<page>);
}

// The main window as the program starts it, with a recording desktop and a
// clock the test sets.
class ShellTest : public testing::Test {
protected:
    void start(PageRegistry pages = buildPageRegistry())
    {
        window_ = std::make_unique<MDIForm1>(desktop, std::move(pages), [this] { return now; });
        window_->start();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), hungTestDeadline));
    }

    MDIForm1& window() const { return *window_; }
    CalculatorPage* page() const { return window_->currentPage(); }

    QAction* item(const char* control) const
    {
        auto* action = window_->findChild<QAction*>(QString::fromLatin1(control));
        if (!action)
            ADD_FAILURE() << "no menu item " << control;
        return action;
    }
    // Chooses a menu item as the user does.
    void choose(const char* control) const
    {
        if (QAction* action = item(control))
            action->trigger();
    }

    QLineEdit* box(const char* name) const
    {
        return page()->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    FakeDesktop desktop;
    QDateTime now{QDate(2026, 1, 5), QTime(7, 3, 9, 400)};

private:
    std::unique_ptr<MDIForm1> window_;
};

} // namespace vellacor::test
