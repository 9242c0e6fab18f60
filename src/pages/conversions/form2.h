/*
 * Declares the coordinate page: its widget pointers, named after the controls they hold and set
 * once in the constructor, and two row structs that bundle a row's boxes, list and bounds so that
 * one conversion method serves either axis. The row getters build a fresh struct from those
 * pointers on each call, so they must not run before the constructor has filled them.
 */
#pragma once

#include "calculatorpage.h"
#include "coordinates.h"

#include <array>
#include <tuple>

class QPushButton;

namespace vellacor {

class CoordinateList;

// 经纬度: longitude and latitude between degrees, minutes and seconds and
// decimal degrees, and the decimal pair handed to the zoning platform.
class Form2 final : public CalculatorPage {
    Q_OBJECT
public:
    // Passed with caption to the CalculatorPage constructor.
    static inline const QString windowName = QStringLiteral("Form2");
    static inline const QString caption = QStringLiteral("经纬度");

    explicit Form2(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;
    // Enter anywhere on the page presses the default button Command1.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes and the list of one row of the degrees-minutes-seconds converter.
    struct DmsRow {
        QLineEdit* degrees;
        QLineEdit* minutes;
        QLineEdit* seconds;
        CoordinateList* list;
        // Points at longitudeAxis or latitudeAxis, which decimalFromDms reads through the
        // reference it is given.
        const CoordinateAxis* axis;
    };
    // The box and the list of one row of the decimal converter.
    struct DecimalRow {
        QLineEdit* decimal;
        CoordinateList* list;
        // The bound handed to dmsFromDecimal; when the result is out of bounds the row's
        // boundsMessage shows in a warning.
        double degreeLimit;
        QString boundsMessage;
    };

    DmsRow longitudeRow() const { return {Text1, Text2, Text3, List1, &longitudeAxis}; }
    DmsRow latitudeRow() const { return {Text4, Text5, Text6, List2, &latitudeAxis}; }
    DecimalRow decimalLongitudeRow() const;
    DecimalRow decimalLatitudeRow() const;

    // Only these four move the caret on; the seconds boxes and the decimal boxes convert straight
    // from their signals.
    void Text1_Change();
    void Text2_Change();
    void Text4_Change();
    void Text5_Change();
    void advanceCaret(CoordinateList* list, const QLineEdit* box, int threshold, QLineEdit* next);

    void dmsToDecimal(const DmsRow& row);
    void decimalToDms(const DecimalRow& row);
    void copyCoordinateValue(const CoordinateList* list, const QString& prefix);
    void applyCoordinatesToPlatform();
    void resetCoordinateInputs();

    // Return the controls in the order they were made, for the constructor to unpack with
    // std::tie.
    std::tuple<QLabel*, QLineEdit*, QLabel*, QLineEdit*, QLabel*, QLineEdit*, QLabel*, QLabel*, CoordinateList*>
    addDmsRow(int top, const std::array<const char*, 9>& names, const QString& axis);
    std::tuple<QLabel*, QLineEdit*, QLabel*, QLabel*, CoordinateList*>
    addDecimalRow(int top, const std::array<const char*, 5>& names, const QString& axis);
    QLabel* addSign(QWidget* parent, const char* name, const QString& sign, Twips at);
    void addChevrons(QWidget* parent, int firstLine, int x);

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLineEdit* Text3;
    QLabel* Label5;
    QLabel* Label14;
    CoordinateList* List1;
    QLabel* Label2;
    QLineEdit* Text4;
    QLabel* Label6;
    QLineEdit* Text5;
    QLabel* Label7;
    QLineEdit* Text6;
    QLabel* Label8;
    QLabel* Label15;
    CoordinateList* List2;
    QPushButton* Command1;
    QLabel* Label18;
    Frame* Frame1;
    NotesPanel* Label13;
    Frame* Frame2;
    QLabel* Label9;
    QLineEdit* Text7;
    QLabel* Label10;
    QLabel* Label16;
    CoordinateList* List3;
    QLabel* Label11;
    QLineEdit* Text8;
    QLabel* Label12;
    QLabel* Label17;
    CoordinateList* List4;
    // All twelve chevron strokes, six on the page and six in Frame2, in the order they were made.
    QList<LineShape*> lines_;
};

} // namespace vellacor
