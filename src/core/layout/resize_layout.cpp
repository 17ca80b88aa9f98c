#include "core/layout/resize_layout.h"

#include <algorithm>

QList<MainWindowLayout::NamedRect> MainWindowLayout::rects() const
{
    return {{"lblFiles", lblFiles},
            {"List1", List1},
            {"cmdAdd", cmdAdd},
            {"cmdRemove", cmdRemove},
            {"cmdRemoveAll", cmdRemoveAll},
            {"cmdUp", cmdUp},
            {"cmdDown", cmdDown},
            {"lblDelay", lblDelay},
            {"txtDelay", txtDelay},
            {"updownDelay", updownDelay},
            {"lblMs", lblMs},
            {"cmdOrvella", cmdOrvella},
            {"cmdCancel", cmdCancel}};
}

std::optional<MainWindowLayout> layoutMainWindow(const QSize &windowTwips, bool minimised)
{
    if (minimised)
        return std::nullopt;
    const int width = std::max(windowTwips.width(), kMinimumWindowTwips.width());
    const int height = std::max(windowTwips.height(), kMinimumWindowTwips.height());

    MainWindowLayout layout;
    layout.lblFiles = QRect(120, 120, 2175, 255);
    layout.List1 = QRect(120, 360, width - 510, height - 3150);

    const int buttonTop = layout.List1.top() + layout.List1.height() + 160;
    layout.cmdAdd = QRect(120, buttonTop, 1200, 495);
    layout.cmdRemove = QRect(1440, buttonTop, 1200, 495);
    layout.cmdRemoveAll = QRect(2760, buttonTop, 1200, 495);
    layout.cmdUp = QRect(4080, buttonTop, 1200, 495);
    layout.cmdDown = QRect(5400, buttonTop, 1200, 495);

    layout.cmdOrvella = QRect(120, height - 1940, width - 510, 855);
    const int mainTop = layout.cmdOrvella.top();
    layout.lblMs = QRect(width - 960, mainTop - 490, 495, 255);
    layout.updownDelay = QRect(width - 1165, mainTop - 580, 375, 375);
    layout.lblDelay = QRect(width - 2485, mainTop - 490, 615, 255);
    layout.txtDelay = QRect(width - 1905, mainTop - 560, 735, 375);
    layout.cmdCancel = layout.cmdOrvella;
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
