#include "notespanel.h"

namespace vellacor {

NotesPanel::NotesPanel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NotesPanel::setNotes(const QString& notes)
{
    notes_ = notes;
    QString shown = notes;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
}

} // namespace vellacor
