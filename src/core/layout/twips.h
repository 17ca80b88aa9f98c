#pragma once

#include <QRect>

// Places and sizes are designed in twips, 15 to one logical pixel.
constexpr int kTwipsPerPixel = 15;

// A length in twips as whole pixels.
int twipsToPixels(int twips);
// A rectangle in twips as pixels, each edge rounded to the nearest pixel so that touching
// controls stay touching.
QRect twipsToPixels(const QRect &twips);
// The rectangle at left, top of width by height twips, in pixels.
QRect twipsRect(int left, int top, int width, int height);
