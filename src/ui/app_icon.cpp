/*
 * Draws the application icon and the about picture in code, both built on one document-stack
 * drawing. drawDocumentStack lays out three sheets drawn by drawPage, and fittingFont shrinks a
 * font until a text fits its box. aboutPicture paints a gradient, the stack, the product name and
 * the web host; the name and host positions must agree with AboutDialog's version label and link
 * area.
 */
#include "ui/app_icon.h"

#include "core/help/web_pages.h"
#include "core/product.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor outline(0x1d, 0x3a, 0x6e);
const QColor textLine(0x7a, 0x9c, 0xd0);

void drawPage(QPainter &painter, const QRectF &page, const QColor &paper, bool withText)
{
    // The fold runs the same length along the top and down the right edge, which makes the cut
    // corner a right isosceles triangle.
    const qreal fold = page.width() * 0.28;
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();

    // The pen scales with the page but never drops below 1. The icon's page is 42 × 0.64 = 26.88
    // wide, giving 0.96 raised to 1; the about picture's page is 64 wide, giving about 2.29.
    const qreal pen = qMax<qreal>(1.0, page.width() / 28.0);
    painter.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(paper);
    painter.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    // The flap is a darker shade of the same paper, so it reads as folded over.
    painter.setBrush(paper.darker(118));
    painter.drawPath(corner);

    if (!withText)
        return;
    painter.setPen(QPen(textLine, pen, Qt::SolidLine, Qt::RoundCap));
    const qreal margin = page.width() * 0.16;
    const qreal step = page.height() * 0.13;
    for (int line = 0; line < 5; ++line) {
        // Text lines begin below the fold, with line i at top + fold + step × (i + 0.8). On the
        // about page (64 by 102.4) the last line lands near 81.8, inside the sheet.
        const qreal y = page.top() + fold + step * (line + 0.8);
        // The fifth line stops at the page centre, like a short last line of text.
        const qreal right = line == 4 ? page.center().x() : page.right() - margin;
        painter.drawLine(QPointF(page.left() + margin, y), QPointF(right, y));
    }
}

// Three sheets fanned from the back left to the front right, filling the box.
void drawDocumentStack(QPainter &painter, const QRectF &box)
{
    // Each page takes 64% of the width and 80% of the height, and the rest splits into two steps.
    // For the icon's 42 by 44 box that gives a 26.88 by 35.2 page with steps of 7.56 and 4.4.
    const QSizeF page(box.width() * 0.64, box.height() * 0.8);
    const qreal stepX = (box.width() - page.width()) / 2;
    const qreal stepY = (box.height() - page.height()) / 2;
    const QColor papers[] = {QColor(0xb9, 0xcf, 0xee), QColor(0xdc, 0xe8, 0xf8), QColor(Qt::white)};
    for (int sheet = 0; sheet < 3; ++sheet) {
        // Sheet 0 starts two steps down at the left and sheet 2 sits at the top right. Sheets are
        // drawn in order, so each covers the one before, and only the front sheet gets text lines.
        const QRectF rect(QPointF(box.left() + stepX * sheet, box.top() + stepY * (2 - sheet)), page);
        drawPage(painter, rect, papers[sheet], sheet == 2);
    }
}

// The largest bold font up to maxPixels whose rendering of text fits the box.
QFont fittingFont(const QString &text, const QSizeF &box, int maxPixels, bool bold)
{
    QFont font;
    font.setBold(bold);
    // The search counts down from maxPixels and stops at the first size that fits. When none fits,
    // the font is left at 7 pixels, the last size tried.
    for (int pixels = maxPixels; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height())
            break;
    }
    return font;
}

} // namespace

QIcon appIcon()
{
    // A transparent premultiplied image leaves everything outside the sheets see-through in the
    // icon.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawDocumentStack(painter, QRectF(3, 2, 42, 44));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

QPixmap aboutPicture()
{
    // No alpha channel is needed, because the gradient covers every pixel.
    QImage image(400, 255, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    sky.setColorAt(1, QColor(0x0a, 0x1c, 0x3a));
    painter.fillRect(image.rect(), sky);

    drawDocumentStack(painter, QRectF(150, 30, 100, 128));

    // The name ends left of x 330, where the white version text stands on the picture.
    const QString name = Product::kFullName;
    const QRectF nameBox(16, 180, 310, 58);
    painter.setFont(fittingFont(name, nameBox.size(), 48, true));
    painter.setPen(QColor(0xf2, 0xf6, 0xfc));
    // Right and bottom alignment pins the end of the name to the box's right edge at x 326.
    painter.drawText(nameBox, Qt::AlignRight | Qt::AlignBottom, name);

    // Under the about box's link area, which is 89 by 17 pixels at 312, 8.
    const QString host = QLatin1String(webHost);
    const QRectF hostBox(312, 8, 87, 17);
    QFont hostFont = fittingFont(host, hostBox.size(), 12, false);
    // The underline is added after fitting, so it does not change the chosen size.
    hostFont.setUnderline(true);
    painter.setFont(hostFont);
    painter.setPen(QColor(0xa9, 0xcd, 0xff));
    painter.drawText(hostBox, Qt::AlignCenter, host);

    painter.end();
    return QPixmap::fromImage(image);
}
