/*
 * Checks the About box: its fixed 400x255 size and window hints, the about picture behind its
 * controls, the product link's place, and how clicks and keys behave. A RecordingOpener records
 * each address the box asks to open. clickAt sends a click to whichever child a user's click would
 * reach. The last tests check the box is centred on the screen and inspect the about picture and
 * the 48-pixel app icon.
 */
#include "core/help/web_pages.h"
#include "support/dialog_controls.h"
#include "support/fakes.h"
#include "ui/about_dialog.h"
#include "ui/app_icon.h"
#include "ui/clickable_area.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void webPageAddresses();
    void layout();
    void clicks_data();
    void clicks();
    void eachClickOpensAgainAndTheBoxStays();
    void keysDoNotCloseTheBox_data();
    void keysDoNotCloseTheBox();
    void centredOnTheScreenNotOverTheOwner();
    void pictures();
};

namespace {

// Clicks wherever a user's click at `point` of the box lands: on the child there, or the box.
void clickAt(AboutDialog &about, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    // childAt returns null where no child is under the point; the box itself then takes the click,
    // with the point mapped into the target's own coordinates.
    QWidget *target = about.childAt(point);
    if (!target)
        target = &about;
    QTest::mouseClick(target, button, {}, target->mapFrom(&about, point));
}

// Averages HSL lightness (0 to 1) over the area. QRect's right and bottom edges are inclusive, so
// the loop visits width*height pixels; for example, 33x17 is 561.
double meanLightness(const QImage &image, const QRect &area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += QColor(image.pixel(x, y)).lightnessF();
    return sum / (area.width() * area.height());
}

} // namespace

void TestAboutDialog::webPageAddresses()
{
    QCOMPARE(productPageUrl(), QStringLiteral("https://orvella.example/orvella.html"));
    QCOMPARE(howToPageUrl(), QStringLiteral("https://orvella.example/how-to-orvella.html"));
}

void TestAboutDialog::layout()
{
    RecordingOpener opener;
    AboutDialog about(nullptr, opener);
    about.show();

    QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
    QCOMPARE(about.size(), QSize(400, 255));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about.windowIcon().pixmap(48).toImage(), appIcon().pixmap(48).toImage());

    QVERIFY(productLink(about));
    // The link spans x 312 to 400 and y 8 to 24, the rows and columns the click tests probe.
    QCOMPARE(productLink(about)->geometry(), QRect(312, 8, 89, 17));
    QCOMPARE(productLink(about)->toolTip(), QString());
    // With no cursor and no background fill of its own, the link lets the picture show through.
    QVERIFY(!productLink(about)->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!productLink(about)->autoFillBackground());

    QVERIFY(versionLabel(about));
    QCOMPARE(versionLabel(about)->text(), QStringLiteral("v1.1"));
    QCOMPARE(versionLabel(about)->geometry(), QRect(333, 216, 33, 17));
    QCOMPARE(versionLabel(about)->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!versionLabel(about)->autoFillBackground());

    // The box shows the about picture behind its controls.
    const QImage shown = about.grab(QRect(0, 0, 300, 200)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, aboutPicture().toImage().copy(0, 0, 300, 200).convertToFormat(QImage::Format_RGB32));
}

void TestAboutDialog::clicks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("opened");

    QTest::newRow("web address") << QPoint(356, 16) << Qt::LeftButton << 1;
    // (312, 8) is the link's inclusive top-left corner; the next rows test x 311, just to its
    // left, and y 25, just below its last row, 24.
    QTest::newRow("web address, top left corner") << QPoint(312, 8) << Qt::LeftButton << 1;
    QTest::newRow("web address, right button") << QPoint(356, 16) << Qt::RightButton << 0;
    QTest::newRow("left of the web address") << QPoint(311, 16) << Qt::LeftButton << 0;
    QTest::newRow("below the web address") << QPoint(356, 25) << Qt::LeftButton << 0;
    // These points lie on the picture but outside the link, so nothing opens.
    QTest::newRow("document motif") << QPoint(200, 90) << Qt::LeftButton << 0;
    QTest::newRow("product name") << QPoint(150, 215) << Qt::LeftButton << 0;
    QTest::newRow("version text") << QPoint(349, 224) << Qt::LeftButton << 0;
}

void TestAboutDialog::clicks()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, opened);

    RecordingOpener opener;
    AboutDialog about(nullptr, opener);
    about.show();
    clickAt(about, point, button);

    QCOMPARE(opener.opened.size(), opened);
    if (opened) {
        QCOMPARE(opener.opened.first(), productPageUrl());
    }
    QVERIFY(about.isVisible());
}

void TestAboutDialog::eachClickOpensAgainAndTheBoxStays()
{
    RecordingOpener opener;
    QWidget owner;
    AboutDialog about(&owner, opener);
    about.show();
    QTest::mouseClick(productLink(about), Qt::LeftButton);
    QTest::mouseClick(productLink(about), Qt::LeftButton);

    // Two clicks give two opens; none is dropped or merged.
    QCOMPARE(opener.opened, (QStringList{productPageUrl(), productPageUrl()}));
    QVERIFY(about.isVisible());
}

void TestAboutDialog::keysDoNotCloseTheBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Escape") << Qt::Key_Escape;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

// The box has no button: only its close box and system menu close it.
void TestAboutDialog::keysDoNotCloseTheBox()
{
    QFETCH(Qt::Key, key);
    RecordingOpener opener;
    AboutDialog about(nullptr, opener);
    about.show();
    // The key goes to the box, which has no default button to trigger and stays open.
    QTest::keyClick(&about, key);
    QVERIFY(about.isVisible());
    // Closing still works, which confirms the box stayed open because of the key and not for
    // another reason.
    about.close();
    QVERIFY(!about.isVisible());
}

void TestAboutDialog::centredOnTheScreenNotOverTheOwner()
{
    RecordingOpener opener;
    QWidget owner;
    // The owner sits in the screen's top-left corner, so a box centred over the owner would be far
    // from the screen centre.
    owner.setGeometry(0, 0, 200, 100);
    owner.show();
    AboutDialog about(&owner, opener);
    about.show();

    const QPoint screenCentre = about.screen()->availableGeometry().center();
    // A Manhattan tolerance of 2 pixels allows for rounding when halving odd sizes.
    QVERIFY2((about.frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2")
                            .arg(about.frameGeometry().center().x())
                            .arg(about.frameGeometry().center().y())));
}

void TestAboutDialog::pictures()
{
    const QImage picture = aboutPicture().toImage();
    QCOMPARE(picture.size(), QSize(400, 255));
    QVERIFY(!picture.hasAlphaChannel());
    // The white version text needs a dark ground, and the web address must be drawn under productLink.
    QVERIFY(meanLightness(picture, QRect(333, 216, 33, 17)) < 0.3);
    // The strip under the link must be lighter than the same-sized strip 22 pixels lower (y 30 to
    // 46).
    QVERIFY(meanLightness(picture, QRect(312, 8, 89, 17)) > meanLightness(picture, QRect(312, 30, 89, 17)));

    const QIcon icon = appIcon();
    QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
    const QImage image = icon.pixmap(48).toImage();
    QCOMPARE(image.size(), QSize(48, 48));
    QVERIFY(image.hasAlphaChannel());
    // The bottom-left corner is transparent and the centre is opaque.
    QCOMPARE(qAlpha(image.pixel(0, 47)), 0);
    QCOMPARE(qAlpha(image.pixel(24, 24)), 255);
}

QTEST_MAIN(TestAboutDialog)
#include "test_about_dialog.moc"
