#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <initializer_list>

namespace vellacor {

namespace {

const QString pageFamily = QStringLiteral("微软雅黑");
const QString songFamily = QStringLiteral("宋体");

// The first of the faces that is installed; empty when none is.
QString firstInstalled(const QStringList& installed, std::initializer_list<QStringView> faces)
{
    for (const QStringView face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return face.toString();
    }
    return QString();
}

PageFaces resolvePageFaces()
{
    const QStringList installed = QFontDatabase::families();
    // Noto Sans CJK SC draws every character the pages show, with the
    // punctuation of Simplified Chinese. WenQuanYi Zen Hei centres "：" and
    // "，" as Traditional Chinese does, and WenQuanYi Micro Hei maps ℃ and Ⅴ
    // to empty outlines, so each serves only where nothing better is installed.
    QString page = firstInstalled(installed, {u"微软雅黑", u"Microsoft YaHei", u"Noto Sans CJK SC",
                                              u"Source Han Sans SC", u"WenQuanYi Zen Hei", u"WenQuanYi Micro Hei"});
    if (page.isEmpty())
        page = pageFamily; // left to the platform's own fallback
    QString song = firstInstalled(installed, {u"宋体", u"SimSun", u"NSimSun", u"Noto Serif CJK SC",
                                              u"Source Han Serif SC", u"AR PL UMing CN"});
    if (song.isEmpty())
        song = page;
    return {page, song};
}

QFont face(const QString& family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

} // namespace

const PageFaces& pageFaces()
{
    static const PageFaces faces = resolvePageFaces();
    return faces;
}

void usePageFaces()
{
    const PageFaces& faces = pageFaces();
    if (faces.page != pageFamily)
        QFont::insertSubstitution(pageFamily, faces.page);
    if (faces.song != songFamily)
        QFont::insertSubstitution(songFamily, faces.song);
    // The build's picture writers run without widgets.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(pageFont());
    else
        QGuiApplication::setFont(pageFont());
}

PageLineMetrics pageLineMetrics(const QFont& font)
{
    // The pages' longer texts were laid out for lines seven sixths of the
    // font's size apart, the first baseline one size below the top: so the
    // five usage steps of the coordinates page fill their 1935 twips.
    const int size = QFontInfo(font).pixelSize();
    return {size, qRound(size * 7.0 / 6)};
}

QFont pageFont() { return face(pageFaces().page, 9); }

QFont frameCaptionFont()
{
    QFont font = face(pageFaces().page, 10.5);
    font.setBold(true);
    return font;
}

QFont songFont() { return face(pageFaces().song, 9); }

} // namespace vellacor
