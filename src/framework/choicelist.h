#pragma once

#include <QComboBox>

namespace vellacor {

// A pick-only drop-down list. Its Click runs when the user picks an entry,
// the one already chosen included, and when the program selects an entry;
// never while entries are added or the list is cleared.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // Selects an entry from the program; runs Click when the selection changes.
    void select(int index);
    // Writes the entries by position from 0 without running Click, leaving no entry chosen.
    void setEntries(const QStringList& entries);

Q_SIGNALS:
    void clicked();
};

} // namespace vellacor
