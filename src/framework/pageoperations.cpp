/*
 * Implements the operations the pages share on their controls: greying inputs with their labels
 * and bracket lines, colouring backgrounds and captions, filling drop-down lists, copying result
 * rows to the clipboard, and opening addresses through the Desktop with a warning when that fails.
 * Every colour change edits a copy of the widget's palette and sets it back. setInputEnabled
 * builds on setInputBackground, and inputBackground reads back the colour that setInputBackground
 * wrote.
 */
#include "pageoperations.h"

#include "choicelist.h"
#include "desktop.h"
#include "lineshape.h"
#include "systemcolour.h"

#include <QLabel>
#include <QLineEdit>

namespace vellacor {

void setInputEnabled(QWidget* input, bool on, const QList<QWidget*>& labels,
                     std::initializer_list<LineShape*> lines, QColor tint)
{
    // When on, a tint that was not given (an invalid QColor) falls back to the window background.
    // When off, the tint is ignored and the menu colour is used.
    setInputBackground(input, on ? (tint.isValid() ? tint : systemColour(SystemColour::WindowBackground))
                                 : systemColour(SystemColour::Menu));
    input->setEnabled(on);
    for (QWidget* label : labels)
        label->setEnabled(on);
    for (LineShape* line : lines)
        line->setColour(systemColour(on ? SystemColour::WindowText : SystemColour::ButtonShadow));
}

void setInputBackground(QWidget* input, const QColor& background)
{
    QPalette pal = input->palette();
    // A drop-down list paints its face with the button colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Button, background);
    }
    input->setPalette(pal);
}

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette pal = control->palette();
    // The Disabled group is left alone, so a disabled caption keeps the palette's grey.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, colour);
    control->setPalette(pal);
}

QColor inputBackground(const QWidget* input)
{
    // setInputBackground writes Base into both the Active and the Disabled group, so this reads
    // the colour that was set whether the input is on or off.
    return input->palette().color(input->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

void fillChoiceList(ChoiceList* list, const QStringList& entries, int selected)
{
    list->setEntries(entries);
    list->select(selected);
}

void copyResultsToClipboard(Desktop& desktop, const QStringList& rows, const QString& confirmation)
{
    desktop.setClipboardText(clipboardText(rows));
    desktop.messageBox(confirmation, QStringLiteral("提示"));
}

namespace {
void warnAddressNotOpened(Desktop& desktop, const QString& address)
{
    desktop.messageBox(QStringLiteral("无法打开：") + address, QStringLiteral("提示"), Desktop::Buttons::Ok,
                       Desktop::Icon::Exclamation);
}
} // namespace

void openWebLinkOrWarn(Desktop& desktop, const QString& address)
{
    if (!desktop.openWebLink(address))
        warnAddressNotOpened(desktop, address);
}

void openInExplorerOrWarn(Desktop& desktop, const QString& address)
{
    if (!desktop.openInExplorer(address))
        warnAddressNotOpened(desktop, address);
}

LabeledBox labeledBox(const QLabel* caption, const QLineEdit* box, const QLabel* unit)
{
    return {.caption = caption->text(), .text = box->text(), .unit = unit ? unit->text() : QString()};
}

} // namespace vellacor
