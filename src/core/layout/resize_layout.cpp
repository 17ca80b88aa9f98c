#include "core/layout/resize_layout.h"

#include <algorithm>

namespace {

// Design places and sizes in twips. What is taken off the window's width or height is taken off
// its outer size, frame included.

// The Left of the label, the list, the edit buttons and the main button, and the label's Top.
constexpr int kMargin = 120;
constexpr QSize kEntriesLabelSize(2175, 255);
constexpr int kListTop = 360;
// The frame, the left margin and 150 right of the list and the main button.
constexpr int kWidthBesideList = 510;
// The frame and everything above and below the list.
constexpr int kHeightBesideList = 3150;

constexpr int kEditButtonsBelowList = 160;
constexpr QSize kEditButtonSize(1200, 495);
// From one edit button's Left to the next one's.
constexpr int kEditButtonStep = 1320;

// From the window's bottom edge up to the main button's Top.
constexpr int kMainButtonTopFromBottom = 1940;
constexpr int kMainButtonHeight = 855;

// A control of the delay group, which keeps to the window's right edge and the main button's top.
struct DelayGroupPlace
{
    int leftFromRight; // from the window's right edge back to the control's Left
    int topAboveMainButton;
    QSize size;
};
constexpr DelayGroupPlace kDelayLabel{2485, 490, {615, 255}};
constexpr DelayGroupPlace kDelayDisplay{1905, 560, {735, 375}};
constexpr DelayGroupPlace kDelayStepper{1165, 580, {375, 375}};
constexpr DelayGroupPlace kDelayUnitLabel{960, 490, {495, 255}};

QRect delayGroupRect(const DelayGroupPlace &place, int windowWidth, int mainButtonTop)
{
    return QRect(QPoint(windowWidth - place.leftFromRight, mainButtonTop - place.topAboveMainButton),
                 place.size);
}

// The height of as many whole rows as fit in space, at least one, with the frame around them.
int wholeRowsHeight(int space, const ListBoxMetrics &list)
{
    const int row = std::max(list.rowTwips, 1);
    const int rows = std::max((space - list.frameTwips) / row, 1);
    return rows * row + list.frameTwips;
}

} // namespace

std::optional<MainWindowLayout> layoutMainWindow(const QSize &windowTwips, bool minimised,
                                                 const ListBoxMetrics &list)
{
    if (minimised)
        return std::nullopt;
    const int width = windowTwips.width();
    const int height = windowTwips.height();
    const int stretchedWidth = std::max(width - kWidthBesideList, 0);

    MainWindowLayout layout;
    layout.entriesLabel = QRect(QPoint(kMargin, kMargin), kEntriesLabelSize);
    layout.entryList =
        QRect(kMargin, kListTop, stretchedWidth, wholeRowsHeight(height - kHeightBesideList, list));

    const int buttonTop = layout.entryList.top() + layout.entryList.height() + kEditButtonsBelowList;
    // The edit buttons from the left margin on, the first at place 0.
    const auto editButton = [buttonTop](int place) {
        return QRect(QPoint(kMargin + place * kEditButtonStep, buttonTop), kEditButtonSize);
    };
    layout.addButton = editButton(0);
    layout.removeButton = editButton(1);
    layout.removeAllButton = editButton(2);
    layout.moveUpButton = editButton(3);
    layout.moveDownButton = editButton(4);

    layout.startButton = QRect(kMargin, height - kMainButtonTopFromBottom, stretchedWidth, kMainButtonHeight);
    const int mainTop = layout.startButton.top();
    layout.delayUnitLabel = delayGroupRect(kDelayUnitLabel, width, mainTop);
    layout.delayStepper = delayGroupRect(kDelayStepper, width, mainTop);
    layout.delayLabel = delayGroupRect(kDelayLabel, width, mainTop);
    layout.delayDisplay = delayGroupRect(kDelayDisplay, width, mainTop);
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
