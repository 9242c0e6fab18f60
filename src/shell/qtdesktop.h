#pragma once

#include "desktop.h"

namespace vellacor {

// The desktop through Qt: message boxes, the system clipboard and the
// desktop's opener for web and explorer addresses. Addresses go to the opener
// as one argument, never through a shell, so no address can run a command.
class QtDesktop final : public Desktop {
public:
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override;
    void setClipboardText(const QString& text) override;
    bool openWebLink(const QString& address) override;
    bool openInExplorer(const QString& address) override;
};

} // namespace vellacor
