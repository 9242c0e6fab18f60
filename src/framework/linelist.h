#pragma once

#include <QListWidget>

namespace vellacor {

// A list box of text lines that only the program writes. A click on a line,
// pressed and released on the same line with the left button, raises Click;
// filling and clearing the list raise nothing. Lists that the keyboard can
// choose from raise Click for it too, each by its own rule.
class LineList : public QListWidget {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pressedRow_ = -1;
};

} // namespace vellacor
