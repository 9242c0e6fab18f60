#pragma once

#include "desktop.h"

#include <QPointer>
#include <QWidget>

namespace vellacor {

// The desktop through Qt: message boxes, the system clipboard and the
// desktop's opener for web and explorer addresses. Addresses go to the opener
// as one argument, never through a shell, so no address can run a command.
class QtDesktop final : public Desktop {
public:
    // The window the message boxes stand over: each is centred on it, and
    // the keyboard goes back to it when the box closes.
    void setOwner(QWidget* window) { owner_ = window; }

    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override;
    void setClipboardText(const QString& text) override;
    bool openWebLink(const QString& address) override;
    bool openInExplorer(const QString& address) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace vellacor
