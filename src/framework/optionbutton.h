#pragma once

#include <QRadioButton>

namespace vellacor {

// An option button. The buttons with one parent form one exclusive group.
// Click runs whenever the option becomes chosen, by the user or the program;
// clearing it runs nothing, and the program may leave a group with no option.
// The Tab key stops at the chosen option of a group and passes over the others.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // Chooses (true) or clears (false) the option from the program.
    void setValue(bool chosen);

Q_SIGNALS:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void takeTabStopOfGroup();
};

} // namespace vellacor
