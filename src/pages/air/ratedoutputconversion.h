#pragma once

// The rated output of a boiler given as a heat output, 万kcal/h or MW, and
// written into the page's steam-tonnes box: the group below the parameter
// frame of the natural-gas and the diesel boiler pages.

#include "fonts.h"

#include <QFont>
#include <QObject>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace vellacor {

class LineShape;
class OptionButton;

// The "宋体" 9 pt of the group's check box, which the diesel page's stage
// check boxes and frames share.
inline QFont boilerCheckFont() { return songFont(); }

// The page's controls of the group, each placed by the page, and the box it writes.
struct RatedOutputControls {
    QCheckBox* Check1;
    OptionButton* Option4;
    QLineEdit* Text4;
    OptionButton* Option5;
    QLineEdit* Text5;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    QLineEdit* Text1; // the page's rated output in t/h
};

// Drives the group: the tick switches it on and off, an option chooses the
// unit, and a unit box's change rewrites the steam tonnes, which recomputes
// the page as typing would. It keeps no state but its controls'.
class RatedOutputConversion : public QObject {
    Q_OBJECT
public:
    RatedOutputConversion(const RatedOutputControls& controls, QObject* parent);

    // Unticked, the options disabled and clear, the boxes disabled on the
    // menu colour, the lines in the button-shadow colour.
    void setStartState();

private:
    void Check1_Click(bool ticked);
    // The chosen unit's box open with the caret; the other unit's box and the
    // steam tonnes emptied, in that order, and the other box closed.
    void chooseUnit(OptionButton* option, QLineEdit* chosen, QLineEdit* other);
    void setLinesColour(bool on);

    RatedOutputControls c_;
};

} // namespace vellacor
