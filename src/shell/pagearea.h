#pragma once

class QMdiArea;

namespace vellacor {

class CalculatorPage;
class Desktop;
struct PageInfo;

// Shows a page in the page area as the menu does: built through its factory
// as a maximised child window without a control box, load step run (a page
// that shows itself there is shown maximised and active), shown if it is not
// yet, then the caret put into its first control. Returns the page, owned by
// the page area.
CalculatorPage* showPageMaximised(QMdiArea& area, const PageInfo& page, Desktop& desktop);

// Unloads every page of the area: each one's window, controls and state are
// gone when this returns.
void unloadPages(QMdiArea& area);

} // namespace vellacor
