#pragma once

#include <QLabel>
#include <QPixmap>

namespace vellacor {

// A borderless box showing a picture at its top-left corner. Clicked() is a
// press and a release of the left button inside the box.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A transparent picture of the size given in pixels, at the screen's density,
// for a page to draw its picture into.
QPixmap transparentPicture(QSize size, qreal devicePixelRatio);

} // namespace vellacor
