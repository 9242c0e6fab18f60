#pragma once

#include "listbox.h"

namespace vellacor {

// The one-line list that shows a coordinate converter's result. Only the
// converter writes it; the user's choice of its line, with the mouse or with
// the keyboard, raises Click, and writing or clearing the line raises nothing.
class CoordinateList : public ListBox {
    Q_OBJECT
public:
    explicit CoordinateList(QWidget* parent = nullptr);

    void setLine(const QString& line);
    void clearLine();
    // The line shown, or an empty text when the list holds none.
    QString line() const;
};

} // namespace vellacor
