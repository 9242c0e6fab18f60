/*
 * Keeps the notes as given, and shows a copy with each CR LF reduced to one line break.
 */
#include "notespanel.h"

namespace vellacor {

NotesPanel::NotesPanel(QWidget* parent) : WrappedLabel(parent) {}

void NotesPanel::setNotes(const QString& notes)
{
    notes_ = notes;
    QString shown = notes;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
}

} // namespace vellacor
