#pragma once

#include "calculatorpage.h"

namespace vellacor {

struct TrafficMix;

// A road traffic noise page (交通部 1996 and 2006 models). Its first frame,
// "相对交通量 > 绝对交通量", is the same on every such page: the relative
// volume, then the share table of the vehicle classes with their greyed
// conversion-factor boxes, ruled by five lines.
class RoadNoisePage : public CalculatorPage {
    Q_OBJECT
protected:
    RoadNoisePage(Desktop& desktop, const QString& windowName, const QString& caption, QWidget* parent);

    // The load step's greying, applied to the boxes alone (their labels keep
    // their look): the factor boxes and the page's night-hours box; then the
    // factors written into their boxes, which every run reads them back from.
    void greyFactorBoxesAndWriteFactors(QLineEdit* nightHours);
    // The relative volume, the shares and the factors as the frame's boxes hold them.
    TrafficMix volumeFrameTexts() const;

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    LineShape* Line4;
    LineShape* Line5;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLineEdit* Text6;
    QLabel* Label5;
    QLineEdit* Text3;
    QLabel* Label6;
    QLineEdit* Text7;
    QLabel* Label7;
    QLineEdit* Text4;
    QLabel* Label8;
    QLineEdit* Text8;
    QLabel* Label9;
    QLineEdit* Text5;
    QLabel* Label10;
    QLineEdit* Text9;
};

} // namespace vellacor
