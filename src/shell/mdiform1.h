#pragma once

#include "registry.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>

class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QTimer;

namespace vellacor {

class CalculatorPage;
class Desktop;

// The main window: the menu bar through which every page is reached, the page
// area that shows one page at a time maximised, and the status bar with the
// date, the time, the version and the publisher notice.
class MDIForm1 final : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("MDIForm1");
    static inline const QString caption = QStringLiteral("Vellacor | Quillmarsh");

    // The local date and time the clock panels show.
    using Clock = std::function<QDateTime()>;
    static QDateTime systemClock();

    // Builds the window with the menus of the registry's table and runs its
    // load step: the status bar's fixed panels are written and the clock
    // starts. The About page is the window's own.
    MDIForm1(Desktop& desktop, const PageRegistry& pages, Clock clock = systemClock, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Start-up: shows the window centred, then opens the About page.
    void start();

    // Unloads the open page, then shows the chosen one afresh; the page
    // returned lives until the next page opens. Nothing changes for a window
    // name that no page has.
    CalculatorPage* openPage(QStringView windowName);
    CalculatorPage* openPage(const PageInfo& page);
    CalculatorPage* currentPage() const;

    QMdiArea* pageArea() const { return pageArea_; }
    // Panels 1 to 4 of the status bar.
    QString panelText(int panel) const;

    // The clock's tick: rewrites the date and the time, then sets the timer
    // for just after the next second begins.
    void refreshClock();

private:
    void buildMenus();
    void initStatusBar();

    Desktop& desktop_;
    // The menus hold pointers into both.
    const PageRegistry pages_;
    const PageInfo about_;
    Clock clock_;
    QMdiArea* pageArea_;
    QStatusBar* StatusBar1;
    std::array<QLabel*, 4> panels_;
    QTimer* Timer1;
};

} // namespace vellacor
