/*
 * Paints the About page's two pictures with QPainter onto pixmaps that transparentPicture makes at
 * the given device pixel ratio. publisherLogo draws a gradient oval holding a white quill, a
 * stroke along it and four reed strokes, with the brand name beside it. searchBanner draws a
 * slogan over a rounded bar that holds the brand name and a filled button with a magnifier. Each
 * text is shrunk through fittedFont to fit a fixed width.
 */
#include "aboutpictures.h"

#include "fonts.h"
#include "picturebox.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vellacor {

namespace {

const QString brandName = QStringLiteral("Quillmarsh");
const QColor brandColour(21, 96, 125);

// The largest bold font of at most the given pixel size in which the text fits the width.
QFont fittedFont(QFont font, const QString& text, int pixelSize, int width)
{
    font.setPixelSize(pixelSize);
    // Steps down one pixel at a time and stops at 8 whether or not the text fits.
    while (pixelSize > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(--pixelSize);
    return font;
}

} // namespace

QPixmap publisherLogo(qreal devicePixelRatio)
{
    QPixmap pixmap = transparentPicture({348, 90}, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The emblem: an oval with a quill over marsh reeds.
    const QRectF oval(6, 7, 118, 76);
    QLinearGradient fill(oval.topLeft(), oval.bottomRight());
    fill.setColorAt(0, QColor(92, 186, 132));
    fill.setColorAt(1, brandColour);
    p.setPen(QPen(brandColour.darker(130), 2.5));
    p.setBrush(fill);
    p.drawEllipse(oval);

    QPainterPath quill;
    quill.moveTo(44, 70);
    quill.cubicTo(48, 46, 70, 24, 100, 16);
    quill.cubicTo(94, 40, 74, 60, 44, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(quill);
    p.setPen(QPen(brandColour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 68), QPointF(92, 26));

    p.setPen(QPen(QColor(232, 244, 236), 3, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {30.0, 38.0, 88.0, 96.0}) {
        // The two left reeds rise to y 48 and the two right ones only to 56; each leans 4 px
        // right.
        const qreal top = x < 60 ? 48 : 56;
        p.drawLine(QPointF(x, 74), QPointF(x + 4, top));
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Up to 38 px tall and 204 px wide, inside a text box 208 px wide that starts at x 136.
    p.setFont(fittedFont(font, brandName, 38, 204));
    p.setPen(brandColour);
    p.drawText(QRectF(136, 0, 208, 90), Qt::AlignLeft | Qt::AlignVCenter, brandName);
    return pixmap;
}

QPixmap searchBanner(qreal devicePixelRatio)
{
    QPixmap pixmap = transparentPicture({330, 90}, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QString slogan = QStringLiteral("环评资料与工具，一搜即得");
    QFont sloganFont = pageFont();
    // Fitted to 310 px of the 314-pixel line above the bar.
    p.setFont(fittedFont(sloganFont, slogan, 17, 310));
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(8, 4, 314, 30), Qt::AlignLeft | Qt::AlignVCenter, slogan);

    const QRectF bar(6, 42, 316, 40);
    p.setPen(QPen(brandColour, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(bar, 20, 20);

    QFont barFont(QStringLiteral("DejaVu Sans"));
    barFont.setStyleHint(QFont::SansSerif);
    // The text rectangle is the bar less 22 px on the left and 80 px on the right, 214 px, which
    // keeps the name clear of the button.
    p.setFont(fittedFont(barFont, brandName, 18, 200));
    p.setPen(QColor(50, 50, 50));
    p.drawText(bar.adjusted(22, 0, -80, 0), Qt::AlignLeft | Qt::AlignVCenter, brandName);

    // The search button with a magnifier.
    const QRectF button(bar.right() - 64, bar.top() + 4, 60, bar.height() - 8);
    p.setPen(Qt::NoPen);
    p.setBrush(brandColour);
    p.drawRoundedRect(button, 16, 16);
    // Set up and left of centre, so the handle drawn below runs down and right, still inside the
    // button.
    const QPointF lens = button.center() + QPointF(-3, -3);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, 8, 8);
    p.drawLine(lens + QPointF(6, 6), lens + QPointF(12, 12));
    return pixmap;
}

} // namespace vellacor
