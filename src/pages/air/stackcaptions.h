#pragma once

// The captions the interpolation and extrapolation pages share, and the
// colours that pair the height and the rate of one tabulated stack.

#include "fonts.h"
#include "pageoperations.h"
#include "systemcolour.h"

#include <QColor>
#include <QLabel>
#include <QString>

namespace vellacor::stackcaptions {

inline const QString lowerHeight = QStringLiteral("排气筒高度 h1（m）");
inline const QString lowerRate = QStringLiteral("排放速率限值 a1（kg/h）");
inline const QString upperHeight = QStringLiteral("排气筒高度 h2（m）");
inline const QString upperRate = QStringLiteral("排放速率限值 a2（kg/h）");
inline const QString targetHeight = QStringLiteral("目标排气筒高度 h′（m）");

inline constexpr QColor lowerStackColour{255, 0, 255}; // magenta, the stack h1
inline constexpr QColor upperStackColour{192, 64, 0};  // dark orange, the stack h2

// The target height stands out from the tabulated values: bold, in blue.
inline void emphasiseTargetHeight(QLabel* caption)
{
    QFont bold = pageFont();
    bold.setBold(true);
    caption->setFont(bold);
    setTextColour(caption, colour::blue);
}

} // namespace vellacor::stackcaptions
