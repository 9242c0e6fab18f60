#include "fonts.h"

#include <QStringList>

namespace vellacor {

namespace {
const QString pageFamily = QStringLiteral("微软雅黑");
}

void installFontFallbacks()
{
    const QStringList fallbacks = {
        QStringLiteral("Microsoft YaHei"),    QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Noto Sans CJK SC"),   QStringLiteral("Source Han Sans SC"),
        QStringLiteral("WenQuanYi Zen Hei"),  QStringLiteral("Droid Sans Fallback"),
    };
    QFont::insertSubstitutions(pageFamily, fallbacks);
}

QFont pageFont()
{
    QFont font(pageFamily);
    font.setPointSizeF(9);
    return font;
}

QFont frameCaptionFont()
{
    QFont font(pageFamily);
    font.setPointSizeF(10.5);
    font.setBold(true);
    return font;
}

} // namespace vellacor
