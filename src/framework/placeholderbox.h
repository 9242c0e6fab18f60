#pragma once

#include <QLineEdit>

namespace vellacor {

// A text box that shows a grey hint while it holds no number. Gaining the
// focus clears a text that is not numeric and turns the text to the button-text
// colour; losing it writes the hint back in the grey-text colour. A numeric text
// is never touched. Only focus moves within the window count: focus lost to a
// message box, another window or the menus changes nothing.
class PlaceholderBox : public QLineEdit {
    Q_OBJECT
public:
    PlaceholderBox(const QString& hint, QWidget* parent = nullptr);

    QString hint() const { return hint_; }
    // Writes the hint in the grey-text colour, as a page does when the box comes into use.
    void showHint();
    QColor textColour() const;
    void setTextColour(const QColor& colour);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString hint_;
};

} // namespace vellacor
