#include "mdiform1.h"

#include "calculatorpage.h"
#include "form1.h"
#include "helplinks.h"
#include "pagearea.h"
#include "programicon.h"
#include "settings.h"
#include "statusclock.h"
#include "systemcolour.h"
#include "twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace vellacor {

namespace {

// The client area: the page area above the status bar.
constexpr int pageAreaWidth = 9885;
constexpr int pageAreaHeight = 8955;
constexpr int statusBarHeight = 375;
constexpr int panelMinimumWidth = 1440;

} // namespace

QDateTime MDIForm1::systemClock() { return QDateTime::currentDateTime(); }

MDIForm1::MDIForm1(Desktop& desktop, const PageRegistry& pages, Clock clock, QWidget* parent)
    : QMainWindow(parent), desktop_(desktop), pages_(pages), about_(pageInfo<Form1>()), clock_(std::move(clock))
{
    setObjectName(windowName);
    setWindowTitle(caption);
    // The application's icon where it has one, so that its drawn sizes serve both.
    setWindowIcon(QApplication::windowIcon().isNull() ? programIcon() : QApplication::windowIcon());

    pageArea_ = new QMdiArea;
    pageArea_->setBackground(systemColour(SystemColour::AppWorkspace));
    setCentralWidget(pageArea_);

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(fromTwips(statusBarHeight));
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(4);
        panel->setMinimumWidth(fromTwips(panelMinimumWidth));
        // The notice takes what the other three leave.
        StatusBar1->addWidget(panel, i + 1 == panels_.size() ? 1 : 0);
        panels_[i] = panel;
    }
    // The date panel is as wide as the widest date of the year: the 28th of
    // the month whose text is widest.
    const QFontMetrics metrics(panels_[0]->font());
    const int year = clock_().date().year();
    QString widest;
    for (int month = 1; month <= 12; ++month) {
        const QString date = statusDateText({QDate(year, month, 28), QTime()});
        if (metrics.horizontalAdvance(date) > metrics.horizontalAdvance(widest))
            widest = date;
    }
    panels_[0]->setText(widest);
    panels_[0]->setMinimumWidth(std::max(panels_[0]->sizeHint().width(), fromTwips(panelMinimumWidth)));
    setStatusBar(StatusBar1);

    buildMenus();

    // Centred, with the page area and the status bar at their design sizes.
    const QSize client(fromTwips(pageAreaWidth), fromTwips(pageAreaHeight + statusBarHeight));
    const QSize size(client.width(), client.height() + menuBar()->sizeHint().height());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen()->availableGeometry()));

    // The clock follows each change of the second. Rather than polling every
    // millisecond, one single-shot timer is set for just after the next second
    // begins and set again at each tick; a tick that arrives early finds the
    // old second, rewrites the same texts and re-aligns on the boundary.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &MDIForm1::refreshClock);

    initStatusBar();
    refreshClock();
}

MDIForm1::~MDIForm1()
{
    // Unloaded while the window is still whole, so that nothing a page does
    // on its way out meets a half-destroyed window.
    unloadPages(*pageArea_);
}

void MDIForm1::buildMenus()
{
    // The menu open at each level of the entry being added.
    std::vector<QMenu*> open;
    // The registry built one page for each page item, in the items' order.
    auto page = pages_.pages().begin();
    for (const MenuEntry& entry : pages_.menus()) {
        const QString caption = entry.caption.toString();
        const QString control = QString::fromLatin1(entry.control);
        open.resize(entry.level);
        if (entry.kind == MenuEntryKind::Menu) {
            QMenu* menu = entry.level == 0 ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(control);
            menu->menuAction()->setObjectName(control);
            open.push_back(menu);
            continue;
        }
        QMenu* menu = open.back();
        if (entry.kind == MenuEntryKind::Separator) {
            menu->addSeparator()->setObjectName(control);
            continue;
        }
        QAction* action = menu->addAction(caption);
        action->setObjectName(control);
        if (entry.kind == MenuEntryKind::Link) {
            const LinkWindowInfo& link = linkWindowInfo(*entry.link);
            connect(action, &QAction::triggered, this, [this, &link] { followHelpLink(desktop_, link, this); });
            continue;
        }
        const PageInfo& opens = entry.kind == MenuEntryKind::About ? about_ : *page++;
        connect(action, &QAction::triggered, this, [this, &opens] { openPage(opens); });
    }
}

void MDIForm1::initStatusBar()
{
    panels_[2]->setText(versionPanelText(QCoreApplication::applicationVersion()));
    panels_[3]->setText(settings::publisherNotice);
}

void MDIForm1::refreshClock()
{
    const QDateTime now = clock_();
    panels_[0]->setText(statusDateText(now));
    panels_[1]->setText(statusTimeText(now));
    Timer1->start(msecsToNextClockTick(now));
}

void MDIForm1::start()
{
    show();
    // The clock panels keep the size the bar gave them, so that each tick
    // repaints its panel without laying out the status bar again.
    for (QLabel* panel : {panels_[0], panels_[1]})
        panel->setFixedSize(panel->size());
    openPage(Form1::windowName);
}

CalculatorPage* MDIForm1::openPage(QStringView windowName)
{
    if (windowName == about_.windowName)
        return openPage(about_);
    const PageInfo* page = pages_.byWindowName(windowName);
    return page ? openPage(*page) : nullptr;
}

CalculatorPage* MDIForm1::openPage(const PageInfo& page)
{
    unloadPages(*pageArea_);
    return showPageMaximised(*pageArea_, page, desktop_);
}

CalculatorPage* MDIForm1::currentPage() const
{
    const QList<QMdiSubWindow*> windows = pageArea_->subWindowList();
    return windows.isEmpty() ? nullptr : qobject_cast<CalculatorPage*>(windows.first()->widget());
}

QString MDIForm1::panelText(int panel) const
{
    return panel >= 1 && panel <= static_cast<int>(panels_.size()) ? panels_[panel - 1]->text() : QString();
}

} // namespace vellacor
