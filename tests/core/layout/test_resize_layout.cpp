#include "core/layout/resize_layout.h"

#include <QTest>

class TestResizeLayout : public QObject
{
    Q_OBJECT

private slots:
    void designGeometryAtMinimum_data();
    void designGeometryAtMinimum();
    void otherSizes_data();
    void otherSizes();
    void minimisedChangesNothing();
    void designClientGivesMinimumWindow();
    void pixels_data();
    void pixels();
};

static QRect rectOf(const MainWindowLayout &layout, const QByteArray &name)
{
    for (const MainWindowLayout::NamedRect &named : layout.rects()) {
        if (name == named.objectName)
            return named.twips;
    }
    return {};
}

static const QList<QPair<QByteArray, QRect>> &designGeometry()
{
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

void TestResizeLayout::designGeometryAtMinimum_data()
{
    QTest::addColumn<QRect>("expected");
    for (const auto &[name, rect] : designGeometry())
        QTest::newRow(name.constData()) << rect;
}

void TestResizeLayout::designGeometryAtMinimum()
{
    QFETCH(QRect, expected);
    const auto layout = layoutMainWindow(QSize(13005, 10230), false);
    QVERIFY(layout);
    QCOMPARE(layout->rects().size(), designGeometry().size());
    QCOMPARE(rectOf(*layout, QTest::currentDataTag()), expected);
}

// How far each control moves or grows from its design place when the window grows by dw, dh.
static QRect expectedFor(const QByteArray &name, QRect design, int dw, int dh)
{
    if (name == "entryList")
        return design.adjusted(0, 0, dw, dh);
    if (name == "startButton" || name == "cancelButton")
        return design.translated(0, dh).adjusted(0, 0, dw, 0);
    if (name == "delayLabel" || name == "delayDisplay" || name == "delayStepper" || name == "delayUnitLabel")
        return design.translated(dw, dh);
    if (name.endsWith("Button"))
        return design.translated(0, dh);
    return design;
}

void TestResizeLayout::otherSizes_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("dw");
    QTest::addColumn<int>("dh");

    QTest::newRow("wider by a pixel") << QSize(13020, 10230) << 15 << 0;
    QTest::newRow("wider by 4000") << QSize(17005, 10230) << 4000 << 0;
    QTest::newRow("higher by a pixel") << QSize(13005, 10245) << 0 << 15;
    QTest::newRow("higher by 3000") << QSize(13005, 13230) << 0 << 3000;
    QTest::newRow("wider and higher") << QSize(20000, 15000) << 6995 << 4770;
    QTest::newRow("too narrow keeps the height") << QSize(9000, 11230) << 0 << 1000;
    QTest::newRow("too low keeps the width") << QSize(14005, 5000) << 1000 << 0;
    QTest::newRow("far below both") << QSize(0, 0) << 0 << 0;
}

void TestResizeLayout::otherSizes()
{
    QFETCH(QSize, window);
    QFETCH(int, dw);
    QFETCH(int, dh);

    const auto layout = layoutMainWindow(window, false);
    QVERIFY(layout);
    for (const auto &[name, design] : designGeometry())
        QCOMPARE(rectOf(*layout, name), expectedFor(name, design, dw, dh));
}

void TestResizeLayout::minimisedChangesNothing()
{
    QVERIFY(!layoutMainWindow(QSize(13005, 10230), true));
    QVERIFY(!layoutMainWindow(QSize(0, 0), true));
}

void TestResizeLayout::designClientGivesMinimumWindow()
{
    QCOMPARE(minimumClientPixels(), QSize(851, 623));
    QCOMPARE(windowSizeTwips(QSize(851, 623)), kMinimumWindowTwips);
    QCOMPARE(windowSizeTwips(QSize(900, 700)), QSize(13740, 11385));
}

void TestResizeLayout::pixels_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("whole pixels") << QRect(120, 360, 12495, 7080) << QRect(8, 24, 833, 472);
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
