#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 清洗剂 VOC 含量: the VOC content of a cleaning agent, with the exempt
// substances deducted.
class Form32 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form32");
    static inline const QString caption = QStringLiteral("清洗剂 VOC 含量");

    explicit Form32(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeCleaningAgentVoc();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text3;
    QLabel* Label6;
    NotesPanel* Label7;
    ResultList* List1;
};

} // namespace vellacor
