#pragma once

#include "desktop.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace vellacor::test {

// Records what a page asks of the desktop and answers its message boxes.
class FakeDesktop final : public Desktop {
public:
    struct MessageBox {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
        Answer defaultButton;
    };

    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override
    {
        messages.append({text, title, buttons, icon, defaultButton});
        if (whileShowing)
            whileShowing(messages.back());
        if (answers.empty())
            return Answer::Ok;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setClipboardText(const QString& text) override
    {
        clipboardWrites.append(text);
        clipboard = text;
    }
    bool openWebLink(const QString& address) override
    {
        webLinks.append(address);
        return opensAddresses;
    }
    bool openInExplorer(const QString& address) override
    {
        explorerAddresses.append(address);
        return opensAddresses;
    }

    // Runs while each message box is up, before it is answered: a test can
    // look at the page as the user sees it behind the box.
    std::function<void(const MessageBox&)> whileShowing;

    // Whether the browser and the explorer open the addresses handed to them.
    bool opensAddresses = true;

    // The answers the next message boxes get, in order; OK once they run out.
    std::deque<Answer> answers;

    QList<MessageBox> messages;
    QString clipboard;
    QStringList clipboardWrites;
    QStringList webLinks;
    QStringList explorerAddresses;
};

} // namespace vellacor::test
