/*
 * Checks layoutMainWindow, which places every main-window control for a window size in twips and
 * the list box's row metrics, and returns nothing when minimised. The expected rectangles start
 * from designGeometry, the layout at the 13005 x 10230 twip minimum. expectedFor derives other
 * sizes from it by how each control is anchored. Further rows check that the list holds whole
 * rows, that small windows keep every control inside the client area with no negative size, and
 * the conversions between pixels and twips.
 */
#include "core/layout/resize_layout.h"
#include "support/layout_places.h"

#include <QTest>
#include <iterator>

class TestResizeLayout : public QObject
{
    Q_OBJECT

private slots:
    void designGeometryAtMinimum_data();
    void designGeometryAtMinimum();
    void otherSizes_data();
    void otherSizes();
    void listShowsWholeRows_data();
    void listShowsWholeRows();
    void smallWindowHoldsEveryControl_data();
    void smallWindowHoldsEveryControl();
    void tinyWindowGivesNoNegativeSize_data();
    void tinyWindowGivesNoNegativeSize();
    void minimisedChangesNothing();
    void designClientGivesMinimumWindow();
    void pixels_data();
    void pixels();
};

// The design's list box: rows of 195 twips in a frame of 30 above and 30 below, so its design
// height of 7080 twips is 36 whole rows.
constexpr ListBoxMetrics kDesignList{195, 60};

// Finds a control's rectangle by name through the kLayoutPlaces pairs of name and member pointer;
// an unknown name gives an empty QRect, which fails any comparison with a design rectangle.
static QRect rectOf(const MainWindowLayout &layout, const QByteArray &name)
{
    for (const auto &[placed, place] : kLayoutPlaces) {
        if (name == placed)
            return layout.*place;
    }
    return {};
}

static const QList<QPair<QByteArray, QRect>> &designGeometry()
{
    // Design rectangles in twips as x, y, width, height; the start and cancel buttons share one
    // place.
    static const QList<QPair<QByteArray, QRect>> design{
        {"entriesLabel", {120, 120, 2175, 255}},      {"entryList", {120, 360, 12495, 7080}},
        {"addButton", {120, 7600, 1200, 495}},        {"removeButton", {1440, 7600, 1200, 495}},
        {"removeAllButton", {2760, 7600, 1200, 495}}, {"moveUpButton", {4080, 7600, 1200, 495}},
        {"moveDownButton", {5400, 7600, 1200, 495}},  {"delayLabel", {10520, 7800, 615, 255}},
        {"delayDisplay", {11100, 7730, 735, 375}},    {"delayStepper", {11840, 7710, 375, 375}},
        {"delayUnitLabel", {12045, 7800, 495, 255}},  {"startButton", {120, 8290, 12495, 855}},
        {"cancelButton", {120, 8290, 12495, 855}},
    };
    return design;
}

static const QByteArrayList &editButtons()
{
    static const QByteArrayList names{"addButton", "removeButton", "removeAllButton", "moveUpButton",
                                      "moveDownButton"};
    return names;
}

void TestResizeLayout::designGeometryAtMinimum_data()
{
    QTest::addColumn<QRect>("expected");
    // Rows are tagged with the control's name so the test can look the control up again through
    // QTest::currentDataTag.
    for (const auto &[name, rect] : designGeometry())
        QTest::newRow(name.constData()) << rect;
}

void TestResizeLayout::designGeometryAtMinimum()
{
    QFETCH(QRect, expected);
    const auto layout = layoutMainWindow(QSize(13005, 10230), false, kDesignList);
    QVERIFY(layout);
    // Equal counts mean no placed control is left without a design row.
    QCOMPARE(qsizetype(std::size(kLayoutPlaces)), designGeometry().size());
    QCOMPARE(rectOf(*layout, QTest::currentDataTag()), expected);
}

// Where each control goes from its design place when the window grows by dw, dh and the list box
// takes listHeight: the row of edit buttons follows the list's bottom edge.
static QRect expectedFor(const QByteArray &name, QRect design, int dw, int dh, int listHeight)
{
    if (name == "entryList")
        return QRect(design.topLeft(), QSize(design.width() + dw, listHeight));
    // Edit buttons follow the list's bottom, not the window's: for "higher by 3000" the list is
    // 10005, so they move 2925 while the start button moves the full 3000.
    if (editButtons().contains(name))
        return design.translated(0, listHeight - 7080);
    if (name == "startButton" || name == "cancelButton")
        return design.translated(0, dh).adjusted(0, 0, dw, 0);
    if (name == "delayLabel" || name == "delayDisplay" || name == "delayStepper" || name == "delayUnitLabel")
        return design.translated(dw, dh);
    return design;
}

void TestResizeLayout::otherSizes_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("dw");
    QTest::addColumn<int>("dh");
    QTest::addColumn<int>("listHeight");

    // dw and dh are measured from the 13005 x 10230 minimum, with 15 twips taken as one pixel.
    QTest::newRow("wider by a pixel") << QSize(13020, 10230) << 15 << 0 << 7080;
    QTest::newRow("wider by 4000") << QSize(17005, 10230) << 4000 << 0 << 7080;
    // Growth of less than a row leaves the list at 7080 and the edit buttons in place, while the
    // start and delay controls still move down by dh.
    QTest::newRow("higher by a pixel, less than a row") << QSize(13005, 10245) << 0 << 15 << 7080;
    QTest::newRow("higher by a row") << QSize(13005, 10425) << 0 << 195 << 7275;
    QTest::newRow("higher by 3000") << QSize(13005, 13230) << 0 << 3000 << 10005;
    QTest::newRow("wider and higher") << QSize(20000, 15000) << 6995 << 4770 << 11760;
    // Below the minimum width the list still follows its height: 11230 leaves 7080 + 1000 = 8080
    // twips, and 41 rows of 195 plus the 60 frame make 8055.
    QTest::newRow("narrower than the minimum") << QSize(9000, 11230) << -4005 << 1000 << 8055;
    QTest::newRow("lower than the minimum") << QSize(14005, 5000) << 1000 << -5230 << 1815;
    QTest::newRow("below the minimum both ways") << QSize(10740, 7635) << -2265 << -2595 << 4350;
}

void TestResizeLayout::otherSizes()
{
    QFETCH(QSize, window);
    QFETCH(int, dw);
    QFETCH(int, dh);
    QFETCH(int, listHeight);

    const auto layout = layoutMainWindow(window, false, kDesignList);
    QVERIFY(layout);
    for (const auto &[name, design] : designGeometry())
        QCOMPARE(rectOf(*layout, name), expectedFor(name, design, dw, dh, listHeight));
}

void TestResizeLayout::listShowsWholeRows_data()
{
    QTest::addColumn<int>("rowTwips");
    QTest::addColumn<int>("frameTwips");
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("listHeight");

    QTest::newRow("design rows at the minimum") << 195 << 60 << 10230 << 7080;
    QTest::newRow("design rows, a row less a twip more") << 195 << 60 << 10424 << 7080;
    QTest::newRow("design rows, a row more") << 195 << 60 << 10425 << 7275;
    // The list gets the window height less 3150, cut to whole rows plus the frame: 7080 - 60 holds
    // 27 rows of 255, so 6885 + 60 = 6945.
    QTest::newRow("17-pixel rows, 2-pixel frame") << 255 << 60 << 10230 << 6945;
    QTest::newRow("18-pixel rows, 1-pixel frame") << 270 << 30 << 10230 << 7050;
    // When not even one row fits, the list keeps one row and its frame, 255 + 60 = 315.
    QTest::newRow("room for less than a row") << 255 << 60 << 3300 << 315;
    QTest::newRow("no room at all") << 255 << 60 << 0 << 315;
}

void TestResizeLayout::listShowsWholeRows()
{
    QFETCH(int, rowTwips);
    QFETCH(int, frameTwips);
    QFETCH(int, windowHeight);
    QFETCH(int, listHeight);

    const auto layout = layoutMainWindow(QSize(13005, windowHeight), false, {rowTwips, frameTwips});
    QVERIFY(layout);
    QCOMPARE(layout->entryList.height(), listHeight);
    // Edit buttons sit 160 below the list and the start button 1940 above the window's bottom: at
    // the design size 360 + 7080 + 160 = 7600 and 10230 - 1940 = 8290.
    for (const QByteArray &name : editButtons())
        QCOMPARE(rectOf(*layout, name).top(), layout->entryList.top() + listHeight + 160);
    QCOMPARE(layout->startButton.top(), windowHeight - 1940);
}

void TestResizeLayout::smallWindowHoldsEveryControl_data()
{
    QTest::addColumn<QSize>("clientPixels");
    QTest::newRow("maximised on a 1024x600 screen") << QSize(700, 450);
    QTest::newRow("narrower than the minimum") << QSize(520, 623);
    QTest::newRow("lower than the minimum") << QSize(851, 320);
}

// A window manager may give less than the minimum the window asks for: every control is then laid
// out inside the client area the window has.
void TestResizeLayout::smallWindowHoldsEveryControl()
{
    QFETCH(QSize, clientPixels);
    // The client area is turned into twips to compare with a layout made for the window size
    // computed from the same pixels.
    const QRect client(QPoint(0, 0), clientPixels * kTwipsPerPixel);
    const auto layout = layoutMainWindow(windowSizeTwips(clientPixels), false, {255, 60});
    QVERIFY(layout);
    for (const auto &[name, place] : kLayoutPlaces)
        QVERIFY2(client.contains((*layout).*place), name);
}

void TestResizeLayout::tinyWindowGivesNoNegativeSize_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("no size at all") << QSize(0, 0);
    QTest::newRow("narrower than the list's margins") << QSize(300, 10230);
    QTest::newRow("lower than the list's top") << QSize(13005, 200);
}

void TestResizeLayout::tinyWindowGivesNoNegativeSize()
{
    QFETCH(QSize, window);
    const auto layout = layoutMainWindow(window, false, kDesignList);
    QVERIFY(layout);
    for (const auto &[name, place] : kLayoutPlaces) {
        const QRect rect = (*layout).*place;
        QVERIFY2(rect.width() >= 0 && rect.height() >= 0, name);
    }
    // At least one row and its frame must remain, even when the window has no room.
    QVERIFY(layout->entryList.height() >= kDesignList.rowTwips + kDesignList.frameTwips);
}

void TestResizeLayout::minimisedChangesNothing()
{
    // A minimised window yields no layout at any size, a zero size included.
    QVERIFY(!layoutMainWindow(QSize(13005, 10230), true, kDesignList));
    QVERIFY(!layoutMainWindow(QSize(0, 0), true, kDesignList));
}

void TestResizeLayout::designClientGivesMinimumWindow()
{
    QCOMPARE(minimumClientPixels(), QSize(851, 623));
    QCOMPARE(windowSizeTwips(QSize(851, 623)), kMinimumWindowTwips);
    // 13740 x 11385 is 49 and 77 pixels of 15 twips beyond the 13005 x 10230 window, matching 900
    // - 851 and 700 - 623.
    QCOMPARE(windowSizeTwips(QSize(900, 700)), QSize(13740, 11385));
}

void TestResizeLayout::pixels_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("whole pixels") << QRect(120, 360, 12495, 7080) << QRect(8, 24, 833, 472);
    // Rounding is to the nearest pixel: top 8290 is 552.67 pixels and becomes 553.
    QTest::newRow("edges round to nearest") << QRect(120, 8290, 12495, 855) << QRect(8, 553, 833, 57);
    QTest::newRow("a third rounds down") << QRect(10520, 7800, 615, 255) << QRect(701, 520, 41, 17);
    QTest::newRow("two thirds round up") << QRect(120, 7600, 1200, 495) << QRect(8, 507, 80, 33);
}

void TestResizeLayout::pixels()
{
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

QTEST_APPLESS_MAIN(TestResizeLayout)
#include "test_resize_layout.moc"
