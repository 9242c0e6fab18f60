#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

namespace vellacor {

// The texts in which the two utilisation rate pages differ: general
// industrial solid waste and industrial hazardous waste. The echo captions
// are texts of their own, not the labels beside the boxes.
struct UtilizationRateTexts {
    QStringView windowName;
    QStringView caption;
    QStringView frameCaption;
    QStringView usedLabel;
    QStringView generatedLabel;
    QStringView formulaNote;
    QStringView usedEcho;
    QStringView generatedEcho;
    QStringView resultCaption;
};

inline constexpr UtilizationRateTexts generalSolidWasteTexts = {
    u"Form34",
    u"一般工业固体废物综合利用率",
    u"一般工业固体废物基本情况",
    u"固废综合利用量（t）：",
    u"当年固废产生量（t）：",
    u"1、一般工业固体废物综合利用率（%）= 一般工业固体废物综合利用量 / (当年一般工业固体废物产生量+综合利用往年贮存量) × 100% 。",
    u"一般工业固体废物综合利用量（t）：",
    u"当年一般工业固体废物产生量（t）：",
    u"一般工业固体废物综合利用率：",
};

inline constexpr UtilizationRateTexts hazardousWasteTexts = {
    u"Form35",
    u"工业危险废物综合利用率",
    u"工业危险废物基本情况",
    u"危废综合利用量（t）：",
    u"当年危废产生量（t）：",
    u"1、工业危险废物综合利用率（%）= 工业危险废物综合利用量 / (当年工业危险废物产生量+综合利用往年贮存量) × 100% 。",
    u"工业危险废物综合利用量（t）：",
    u"当年工业危险废物产生量（t）：",
    u"工业危险废物综合利用率：",
};

// The texts of the three boxes: the amount used U, the amount generated in
// the current year G and the past stock put to use S, in tonnes.
struct UtilizationRateInput {
    QString used;
    QString generated;
    QString pastStock;
};

// The rows of the results list; none while a box is empty.
ResultRows utilizationRateRows(const UtilizationRateTexts& texts, const UtilizationRateInput& input);

} // namespace vellacor
