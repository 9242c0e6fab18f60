#pragma once

#include "wrappedlabel.h"

namespace vellacor {

// The notes label of a page. The notes keep their CR LF line breaks; the
// label shows them as line breaks and wraps long lines at its width.
class NotesPanel : public WrappedLabel {
    Q_OBJECT
public:
    explicit NotesPanel(QWidget* parent = nullptr);

    void setNotes(const QString& notes);
    QString notes() const { return notes_; }

private:
    QString notes_;
};

} // namespace vellacor
