#pragma once

#include <QColor>
#include <QWidget>

namespace vellacor {

// A drawn line between two points of its parent, in twips: a fraction bar,
// the bracket of an option group, a chevron stroke. Its pen is one pixel wide
// unless the page asks for a thicker one, drawn with round ends so that two
// strokes meeting at a point join cleanly.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(int x1, int y1, int x2, int y2, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

    int penWidth() const { return penWidth_; }
    void setPenWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPoint from_;
    QPoint to_;
    QColor colour_;
    int penWidth_ = 1;
};

} // namespace vellacor
