#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 工业企业规模: the size class of an industrial enterprise from its staff and revenue.
class Form23 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form23");
    static inline const QString caption = QStringLiteral("工业企业规模");

    explicit Form23(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void classifyEnterpriseScale();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    NotesPanel* Label3;
    ResultList* List1;
};

} // namespace vellacor
