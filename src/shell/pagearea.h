#pragma once

class QMdiArea;

namespace vellacor {

class CalculatorPage;
class Desktop;
struct PageInfo;

// Shows a page in the page area as the menu does: built through its factory
// as a maximised child window without a control box, then opened there
// (CalculatorPage::open), shown maximised and active. Returns the page, owned
// by the page area.
CalculatorPage* showPageMaximised(QMdiArea& area, const PageInfo& page, Desktop& desktop);

// Unloads every page of the area: each one's window, controls and state are
// gone when this returns.
void unloadPages(QMdiArea& area);

} // namespace vellacor
