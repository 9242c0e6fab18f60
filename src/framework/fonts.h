#pragma once

#include <QFont>

namespace vellacor {

// The pages are drawn in "微软雅黑"; where it is not installed, Qt substitutes
// a CJK font of the machine for it.
void installFontFallbacks();

QFont pageFont();          // "微软雅黑" 9 pt
QFont frameCaptionFont();  // "微软雅黑" 10.5 pt bold

} // namespace vellacor
