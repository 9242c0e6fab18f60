#include "fonts.h"

#include <QStringList>

namespace vellacor {

namespace {
const QString pageFamily = QStringLiteral("微软雅黑");
const QString songFamily = QStringLiteral("宋体");
}

void installFontFallbacks()
{
    const QStringList fallbacks = {
        QStringLiteral("Microsoft YaHei"),    QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Noto Sans CJK SC"),   QStringLiteral("Source Han Sans SC"),
        QStringLiteral("WenQuanYi Zen Hei"),  QStringLiteral("Droid Sans Fallback"),
    };
    QFont::insertSubstitutions(pageFamily, fallbacks);
    // A serif CJK face where there is one, else the sans faces of the page font.
    QFont::insertSubstitutions(songFamily, QStringList{QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                                                       QStringLiteral("Noto Serif CJK SC"),
                                                       QStringLiteral("Source Han Serif SC"),
                                                       QStringLiteral("AR PL UMing CN")} +
                                               fallbacks);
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

QFont songFont()
{
    QFont font(songFamily);
    font.setPointSizeF(9);
    return font;
}

} // namespace vellacor
