#pragma once

#include "core/layout/twips.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

// The window's outer size counts this much frame around the client area, in twips, so the
// design geometry comes out the same whatever frame the desktop draws.
constexpr int kFrameWidthTwips = 240;
constexpr int kFrameHeightTwips = 885;
constexpr QSize kMinimumWindowTwips(13005, 10230);

// The places of the main window's controls, in twips from the client area's top left corner.
struct MainWindowLayout
{
    struct NamedRect
    {
        const char *objectName;
        QRect twips;
    };

    QRect entriesLabel;
    QRect entryList;
    QRect addButton;
    QRect removeButton;
    QRect removeAllButton;
    QRect moveUpButton;
    QRect moveDownButton;
    QRect delayLabel;
    QRect delayDisplay;
    QRect delayStepper;
    QRect delayUnitLabel;
    QRect startButton;
    QRect cancelButton;

    // Every control's rectangle with its objectName, for applying them in one loop.
    QList<NamedRect> rects() const;
};

// The controls' places for a window of this outer size in twips, laid out for the minimum size
// in a dimension below it; nothing while the window is minimised, so the controls stay put.
std::optional<MainWindowLayout> layoutMainWindow(const QSize &windowTwips, bool minimised);
// The window's outer size in twips for a client area in pixels.
QSize windowSizeTwips(const QSize &clientPixels);
// The smallest client area in pixels, to be held as the main window's minimum size.
QSize minimumClientPixels();
