#pragma once

#include <QLabel>

#include <memory>

class QTextLayout;

namespace vellacor {

// A label of plain text in lines, broken at its line breaks and wrapped at
// its width, the lines as far apart as the pages were laid out for
// (pageLineMetrics), whichever face draws them: a face with taller lines
// would push the last lines of the longer notes out of their frames. The
// text starts at the top left of the label.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    // The text laid out as the label draws it, its lines placed in the label.
    std::unique_ptr<QTextLayout> textLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vellacor
