#pragma once

#include <QFont>

namespace vellacor {

// The pages are drawn in "微软雅黑", a few boxes in "宋体"; where one is not
// installed, Qt substitutes a CJK font of the machine for it.
void installFontFallbacks();

QFont pageFont();          // "微软雅黑" 9 pt
QFont frameCaptionFont();  // "微软雅黑" 10.5 pt bold
QFont songFont();          // "宋体" 9 pt

} // namespace vellacor
