#include "core/layout/resize_layout.h"

#include <algorithm>

QList<MainWindowLayout::NamedRect> MainWindowLayout::rects() const
{
    return {{"entriesLabel", entriesLabel},
            {"entryList", entryList},
            {"addButton", addButton},
            {"removeButton", removeButton},
            {"removeAllButton", removeAllButton},
            {"moveUpButton", moveUpButton},
            {"moveDownButton", moveDownButton},
            {"delayLabel", delayLabel},
            {"delayDisplay", delayDisplay},
            {"delayStepper", delayStepper},
            {"delayUnitLabel", delayUnitLabel},
            {"startButton", startButton},
            {"cancelButton", cancelButton}};
}

// The height of as many whole rows as fit in space, at least one, with the frame around them.
static int wholeRowsHeight(int space, const ListBoxMetrics &list)
{
    const int row = std::max(list.rowTwips, 1);
    const int rows = std::max((space - list.frameTwips) / row, 1);
    return rows * row + list.frameTwips;
}

std::optional<MainWindowLayout> layoutMainWindow(const QSize &windowTwips, bool minimised,
                                                 const ListBoxMetrics &list)
{
    if (minimised)
        return std::nullopt;
    const int width = windowTwips.width();
    const int height = windowTwips.height();
    const int stretchedWidth = std::max(width - 510, 0);

    MainWindowLayout layout;
    layout.entriesLabel = QRect(120, 120, 2175, 255);
    layout.entryList = QRect(120, 360, stretchedWidth, wholeRowsHeight(height - 3150, list));

    const int buttonTop = layout.entryList.top() + layout.entryList.height() + 160;
    layout.addButton = QRect(120, buttonTop, 1200, 495);
    layout.removeButton = QRect(1440, buttonTop, 1200, 495);
    layout.removeAllButton = QRect(2760, buttonTop, 1200, 495);
    layout.moveUpButton = QRect(4080, buttonTop, 1200, 495);
    layout.moveDownButton = QRect(5400, buttonTop, 1200, 495);

    layout.startButton = QRect(120, height - 1940, stretchedWidth, 855);
    const int mainTop = layout.startButton.top();
    layout.delayUnitLabel = QRect(width - 960, mainTop - 490, 495, 255);
    layout.delayStepper = QRect(width - 1165, mainTop - 580, 375, 375);
    layout.delayLabel = QRect(width - 2485, mainTop - 490, 615, 255);
    layout.delayDisplay = QRect(width - 1905, mainTop - 560, 735, 375);
    layout.cancelButton = layout.startButton;
    return layout;
}

QSize windowSizeTwips(const QSize &clientPixels)
{
    return clientPixels * kTwipsPerPixel + QSize(kFrameWidthTwips, kFrameHeightTwips);
}

QSize minimumClientPixels()
{
    return QSize((kMinimumWindowTwips.width() - kFrameWidthTwips) / kTwipsPerPixel,
                 (kMinimumWindowTwips.height() - kFrameHeightTwips) / kTwipsPerPixel);
}
