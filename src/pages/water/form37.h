#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 广州市水系编码查询: the name, kind, basin and river levels of a Guangzhou
// water-body code.
class Form37 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form37");
    static inline const QString caption = QStringLiteral("广州市水系编码查询");

    explicit Form37(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void showWaterBodyResult();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    NotesPanel* Label2;
    ResultList* List1;
};

} // namespace vellacor
