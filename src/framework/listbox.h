#pragma once

#include <QListWidget>

namespace vellacor {

// A list box of text lines written only by the program. A line chosen by the
// user, with the mouse or by moving the selection with the keyboard, raises
// Click; filling and clearing the list raise nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    QStringList lines() const;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int pressedRow_ = -1;
};

} // namespace vellacor
