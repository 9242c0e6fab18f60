#include "qtdesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace vellacor {

Desktop::Answer QtDesktop::messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                                      Answer defaultButton)
{
    // Over the owner rather than the active window: right after one box
    // closes, the window system may not have made the owner active again,
    // and a box without a parent would stand alone, off its window.
    QMessageBox box(owner_ ? owner_.data() : QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = buttons == Buttons::OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(defaultButton == Answer::Cancel && cancel ? cancel : ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    // Without a window manager to do it, nothing hands the keyboard back to
    // the window the box stood over.
    if (owner_ && owner_->isVisible())
        owner_->activateWindow();
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

void QtDesktop::setClipboardText(const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

bool QtDesktop::openWebLink(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

bool QtDesktop::openInExplorer(const QString& address)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

} // namespace vellacor
