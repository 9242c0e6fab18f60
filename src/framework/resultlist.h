#pragma once

#include "linelist.h"

namespace vellacor {

class ResultRows;

// The results list of a page: one text row per line, written only by the
// program. A row chosen by the user, with the mouse or by moving the selection
// with the keyboard, raises Click; filling and clearing the list raise nothing.
class ResultList : public LineList {
    Q_OBJECT
public:
    explicit ResultList(QWidget* parent = nullptr);

    void clearRows();
    void addRow(const QString& row);
    void addRows(const ResultRows& rows);
    QStringList rows() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vellacor
