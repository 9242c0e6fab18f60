#pragma once

#include <QColor>
#include <QWidget>

namespace vellacor {

// A drawn line between two points of its parent, in twips: a fraction bar,
// the bracket of an option group, a chevron stroke.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(int x1, int y1, int x2, int y2, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

} // namespace vellacor
