#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>

namespace vellacor {

// A page frame: an etched border with its caption in the frame font and the
// frame's own colour over the top edge. Children are placed in the frame's
// own coordinates, as the page layout gives them.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption, QColor captionColour, QWidget* parent = nullptr);

    QColor captionColour() const { return captionColour_; }
    void setCaptionColour(const QColor& colour);
    // The frame font unless a page gives its frame another (a smaller or a regular caption).
    QFont captionFont() const { return captionFont_; }
    void setCaptionFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor captionColour_;
    QFont captionFont_;
};

} // namespace vellacor
