#pragma once

#include "calculatorpage.h"
#include "registry.h"
#include "utilizationrate.h"

namespace vellacor {

// 一般工业固体废物综合利用率 (Form34) and 工业危险废物综合利用率 (Form35): the
// share of the waste of the year and of the past stock that was put to use.
// One page, built with the texts of either kind of waste.
class UtilizationRatePage final : public CalculatorPage {
    Q_OBJECT
public:
    UtilizationRatePage(Desktop& desktop, const UtilizationRateTexts& texts, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeUtilizationRate();

    const UtilizationRateTexts& texts_;
    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    NotesPanel* Label4;
    ResultList* List1;
};

// The registry entry of the page with the texts given.
template <const UtilizationRateTexts& texts>
PageInfo utilizationRatePageInfo()
{
    return {.windowName = texts.windowName.toString(),
            .caption = texts.caption.toString(),
            .create = [](Desktop& desktop) -> CalculatorPage* { return new UtilizationRatePage(desktop, texts); }};
}

} // namespace vellacor
