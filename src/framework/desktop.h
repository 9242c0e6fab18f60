#pragma once

// What a page or the main window asks of the desktop: message boxes, the
// clipboard, the browser and the file explorer. The program uses the Qt
// implementation; tests put a recording fake in its place.

#include <QString>

namespace vellacor {

class Desktop {
public:
    enum class Buttons { Ok, OkCancel };
    enum class Icon { None, Information, Exclamation };
    enum class Answer { Ok, Cancel };

    virtual ~Desktop() = default;

    // A modal message box; returns the button the user pressed.
    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                              Icon icon = Icon::None, Answer defaultButton = Answer::Ok) = 0;
    // Clears the clipboard, then puts the text on it.
    virtual void setClipboardText(const QString& text) = 0;
    // Asks the desktop to open a web address in the browser; false when it
    // cannot (no handler for the address, or the handler failed to start).
    virtual bool openWebLink(const QString& address) = 0;
    // Hands an address to the desktop's file explorer; false when it cannot.
    virtual bool openInExplorer(const QString& address) = 0;
};

} // namespace vellacor
