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
    // Asks the desktop to open a web address in the browser; the outcome is not reported.
    virtual void openWebLink(const QString& address) = 0;
    // Hands an address to the desktop's file explorer; the outcome is not reported.
    virtual void openInExplorer(const QString& address) = 0;
};

} // namespace vellacor
