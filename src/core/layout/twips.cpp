/*
 * Converts twips to whole pixels by dividing by kTwipsPerPixel and rounding.
 */
#include "core/layout/twips.h"

int twipsToPixels(int twips)
{
    return qRound(twips / double(kTwipsPerPixel));
}

QRect twipsToPixels(const QRect &twips)
{
    // Width and height come from the rounded right and bottom edges. So 0..20 twips becomes pixels
    // 0..1, and a control at 20 starts at pixel 1, right where the first one ends.
    const int left = twipsToPixels(twips.left());
    const int top = twipsToPixels(twips.top());
    return QRect(left, top, twipsToPixels(twips.left() + twips.width()) - left,
                 twipsToPixels(twips.top() + twips.height()) - top);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return twipsToPixels(QRect(left, top, width, height));
}
