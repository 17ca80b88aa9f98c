#pragma once

#include "core/layout/twips.h"

#include <QRect>
#include <QSize>
#include <optional>

// The window's outer size counts this much frame around the client area, in twips, so the
// design geometry comes out the same whatever frame the desktop draws.
constexpr int kFrameWidthTwips = 240;
constexpr int kFrameHeightTwips = 885;
// The size the window asks the window manager for at least; one that gives less still gets a
// layout for the size it gave.
constexpr QSize kMinimumWindowTwips(13005, 10230);

// The list box's row height and the height its frame takes above and below the rows, in twips:
// the list box shows whole rows only.
struct ListBoxMetrics
{
    int rowTwips;
    int frameTwips;
};

// The places of the main window's controls, in twips from the client area's top left corner.
struct MainWindowLayout
{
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
};

// The controls' places for a window of this outer size in twips, whatever the size: below the
// minimum they are laid out for the window's own size, no width below 0 and the list box at
// least one row high. Nothing while the window is minimised, so the controls stay put.
std::optional<MainWindowLayout> layoutMainWindow(const QSize &windowTwips, bool minimised,
                                                 const ListBoxMetrics &list);
// The window's outer size in twips for a client area in pixels.
QSize windowSizeTwips(const QSize &clientPixels);
// The smallest client area in pixels, to be held as the main window's minimum size.
QSize minimumClientPixels();
