#pragma once

#include "menutable.h"

#include <QString>
#include <QWidget>

namespace vellacor {

class Desktop;

// The window behind one Help item: its only step is its load step, which
// hands its address to the browser (and says so when the browser cannot open it).
struct LinkWindowInfo {
    QString windowName;
    QString caption;
    QString address;
};

// The link window of a Help item: Form39, Form42, Form41 or Form9.
const LinkWindowInfo& linkWindowInfo(HelpLink link);

// A link window: a page-sized child of the main window with no controls,
// never shown to the user.
class LinkWindow final : public QWidget {
    Q_OBJECT
public:
    LinkWindow(Desktop& desktop, const LinkWindowInfo& info, QWidget* parent = nullptr);

    void runLoadStep();

private:
    Desktop& desktop_;
    QString address_;
};

// The step of a Help item: loads the link window without showing it (its load
// step opens the address), hides it and unloads it. Nothing else in the main
// window changes.
void followHelpLink(Desktop& desktop, const LinkWindowInfo& info, QWidget* mainWindow);

} // namespace vellacor
