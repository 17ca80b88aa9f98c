/*
 * Drives OptionsDialog through Qt Test to check its fixed layout, its focus order and how each way
 * of finishing it reaches the store and restore callbacks. Each test builds a Fixture whose two
 * lambdas log every call into `calls` and copy the box values to and from two ints. A test can
 * then check both which callback ran and what the boxes hold afterwards. finishBy turns a data-row
 * string into a click, an Enter or a close, so the data-driven tests share one body. The last test
 * runs exec twice on one dialog, with zero-delay timers doing the clicks from inside each modal
 * loop.
 */
#include "support/dialog_controls.h"
#include "support/modal_driver.h"
#include "ui/app_icon.h"
#include "ui/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void tabOrder();
    void okStoresAndHides_data();
    void okStoresAndHides();
    void cancelAndCloseRestoreAndHide_data();
    void cancelAndCloseRestoreAndHide();
    void escapeAndEnterDoNothing_data();
    void escapeAndEnterDoNothing();
    void uncommittedTickIsTheOption();
    void execAgainShowsTheSameBoxes();
};

namespace {

// The dialog with a stand-in for settings.ini: store copies the boxes into `stored`, restore
// copies `stored` back into the boxes; every call is logged.
struct Fixture
{
    // Each store or restore adds one entry, so a test compares the whole list to prove which
    // callback ran and how often. Store entries carry both box values, as in "store 0 1".
    QStringList calls;
    // Both start at 0, so a restore with nothing stored clears both boxes.
    int storedAutoRun = 0;
    int storedAutoClose = 0;
    // The lambdas reach `dialog` through `this` only when they are called, so they never read the
    // member before it is built.
    OptionsDialog dialog{
        nullptr,
        [this] {
            // The values are logged before they are copied, so the entry records exactly what OK
            // committed.
            calls << QStringLiteral("store %1 %2").arg(dialog.autoRunValue()).arg(dialog.autoCloseValue());
            storedAutoRun = dialog.autoRunValue();
            storedAutoClose = dialog.autoCloseValue();
        },
        [this] {
            calls << QStringLiteral("restore");
            dialog.setAutoRunValue(storedAutoRun);
            dialog.setAutoCloseValue(storedAutoClose);
        }};
};

// "ok" and "cancel" click the button, "enter on ok" and "enter on cancel" press Enter on it, "close"
// uses the close box.
void finishBy(OptionsDialog &dialog, const QString &how)
{
    // The button is picked before the branch. "enter on ok" and "ok" end with "ok" and get OK,
    // while "cancel" and "enter on cancel" get Cancel. For "close" the Cancel pointer is fetched
    // but never used.
    QPushButton *button = how.endsWith("ok") ? okButton(dialog) : cancelButton(dialog);
    // QWidget::close() returns true only when the close event was accepted, so a dialog that
    // refuses to close fails here.
    if (how == "close")
        QVERIFY(dialog.close());
    else if (how.startsWith("enter"))
        QTest::keyClick(button, Qt::Key_Return);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void TestOptionsDialog::layout()
{
    Fixture f;
    OptionsDialog &d = f.dialog;
    QVERIFY(!d.isVisible());
    QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(d.size(), QSize(319, 176));
    // Equal minimum and maximum sizes mean the 319 by 176 size cannot be changed by the user.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The icons are compared through images rendered at 48 pixels rather than as icon objects.
    QCOMPARE(d.windowIcon().pixmap(48).toImage(), appIcon().pixmap(48).toImage());

    QVERIFY(autoRunBox(d));
    QVERIFY(autoCloseBox(d));
    QVERIFY(okButton(d));
    QVERIFY(cancelButton(d));

    QCOMPARE(autoRunBox(d)->text(), QStringLiteral("Auto Open the List upon Application is loaded"));
    QCOMPARE(autoCloseBox(d)->text(), QStringLiteral("Auto Close Application after the Operation"));
    // Design places; a box grows, inside the dialog, where its caption needs the room.
    const QList<QPair<QCheckBox *, QRect>> boxes{{autoRunBox(d), QRect(24, 24, 273, 33)},
                                                 {autoCloseBox(d), QRect(24, 64, 233, 33)}};
    // For example, the auto-run box must sit at (24, 24), be 33 high, be at least 273 wide and end
    // left of x = 319.
    for (const auto &[box, design] : boxes) {
        QCOMPARE(box->pos(), design.topLeft());
        QCOMPARE(box->height(), design.height());
        QVERIFY(box->width() >= design.width());
        QVERIFY(box->geometry().right() < d.width());
        // Where a font wider than the design's cuts the caption, the box has taken all the room.
        QVERIFY(box->width() >= box->sizeHint().width() || box->geometry().right() == d.width() - 1);
    }
    QCOMPARE(d.autoRunValue(), 0);
    QCOMPARE(d.autoCloseValue(), 0);

    QCOMPARE(okButton(d)->text(), QStringLiteral("OK"));
    QCOMPARE(okButton(d)->toolTip(), QStringLiteral("OK"));
    QCOMPARE(okButton(d)->geometry(), QRect(136, 128, 80, 33));
    QCOMPARE(cancelButton(d)->text(), QStringLiteral("Cancel"));
    QCOMPARE(cancelButton(d)->toolTip(), QStringLiteral("Cancel"));
    QCOMPARE(cancelButton(d)->geometry(), QRect(224, 128, 80, 33));

    // The default-button checks come after show(), when the dialog is visible.
    d.show();
    QVERIFY(!okButton(d)->isDefault());
    QVERIFY(!cancelButton(d)->isDefault());
    // Neither building nor showing the dialog calls store or restore.
    QVERIFY(f.calls.isEmpty());
}

void TestOptionsDialog::tabOrder()
{
    Fixture f;
    f.dialog.show();
    // Focus is read only after the window is active, because before that focusWidget() may not yet
    // point into the dialog.
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QCOMPARE(QApplication::focusWidget(), autoRunBox(f.dialog));
    // Each Tab is sent to whatever has focus. The last step wraps from Cancel back to the first
    // box.
    const QList<QWidget *> order{autoCloseBox(f.dialog), okButton(f.dialog), cancelButton(f.dialog),
                                 autoRunBox(f.dialog)};
    for (QWidget *expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void TestOptionsDialog::okStoresAndHides_data()
{
    QTest::addColumn<bool>("tickOpenList");
    QTest::addColumn<bool>("tickAutoClose");
    QTest::addColumn<QString>("expectedCall");
    QTest::addColumn<QString>("how");

    // Each row gives the ticks to make on an all-clear dialog, the store entry expected and how to
    // finish. OK with no change still calls store once.
    QTest::newRow("no change still stores") << false << false << "store 0 0"
                                            << "ok";
    QTest::newRow("both ticked") << true << true << "store 1 1"
                                 << "ok";
    QTest::newRow("only auto close") << false << true << "store 0 1"
                                     << "ok";
    QTest::newRow("Enter on OK") << true << false << "store 1 0"
                                 << "enter on ok";
}

void TestOptionsDialog::okStoresAndHides()
{
    QFETCH(bool, tickOpenList);
    QFETCH(bool, tickAutoClose);
    QFETCH(QString, expectedCall);
    QFETCH(QString, how);

    Fixture f;
    f.dialog.show();
    if (tickOpenList)
        QTest::mouseClick(autoRunBox(f.dialog), Qt::LeftButton);
    if (tickAutoClose)
        QTest::mouseClick(autoCloseBox(f.dialog), Qt::LeftButton);
    finishBy(f.dialog, how);

    QCOMPARE(f.calls, QStringList{expectedCall});
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    // The ticks stay in the boxes after OK, because store copies them out without resetting them.
    QCOMPARE(f.dialog.autoRunValue(), int(tickOpenList));
    QCOMPARE(f.dialog.autoCloseValue(), int(tickAutoClose));
}

void TestOptionsDialog::cancelAndCloseRestoreAndHide_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Enter on Cancel") << "enter on cancel";
    QTest::newRow("close box") << "close";
}

void TestOptionsDialog::cancelAndCloseRestoreAndHide()
{
    QFETCH(QString, how);
    Fixture f;
    // The stored and shown values both start as auto-run 0 and auto-close 1. The two clicks flip
    // both boxes, so restore must undo both.
    f.storedAutoClose = 1;
    f.dialog.setAutoCloseValue(1);
    // QPointer becomes null if the dialog is deleted, so the later check proves that finishing
    // does not destroy it.
    QPointer<OptionsDialog> alive(&f.dialog);

    f.dialog.show();
    QTest::mouseClick(autoRunBox(f.dialog), Qt::LeftButton);
    QTest::mouseClick(autoCloseBox(f.dialog), Qt::LeftButton);
    finishBy(f.dialog, how);
    // Runs pending events so that anything the finish posted has happened before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(f.calls, QStringList{"restore"});
    QVERIFY(alive);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.dialog.autoRunValue(), 0);
    QCOMPARE(f.dialog.autoCloseValue(), 1);
}

void TestOptionsDialog::escapeAndEnterDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestOptionsDialog::escapeAndEnterDoNothing()
{
    QFETCH(int, key);
    Fixture f;
    f.dialog.show();
    QTest::mouseClick(autoRunBox(f.dialog), Qt::LeftButton);
    // Each key is sent both to the focused box and to the dialog itself, so neither route may
    // close the dialog or press a button.
    for (QWidget *target : {static_cast<QWidget *>(autoRunBox(f.dialog)), static_cast<QWidget *>(&f.dialog)})
        QTest::keyClick(target, Qt::Key(key));

    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.calls.isEmpty());
    // The tick made before the keys is still there, so Escape did not restore.
    QCOMPARE(f.dialog.autoRunValue(), 1);
}

void TestOptionsDialog::uncommittedTickIsTheOption()
{
    Fixture f;
    f.dialog.show();
    QTest::mouseClick(autoCloseBox(f.dialog), Qt::LeftButton);
    // The value getters read the boxes live, before any store has run.
    QCOMPARE(f.dialog.autoCloseValue(), 1);
    QTest::mouseClick(autoRunBox(f.dialog), Qt::LeftButton);
    QCOMPARE(f.dialog.autoRunValue(), 1);
    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.calls.isEmpty());
}

void TestOptionsDialog::execAgainShowsTheSameBoxes()
{
    Fixture f;
    ModalSafetyTimer safety;

    // A zero-delay timer fires only once exec() is running its event loop, so the clicks land
    // inside the modal dialog. Using the dialog as context drops the call if the dialog is gone.
    QTimer::singleShot(0, &f.dialog, [&f] {
        QTest::mouseClick(autoCloseBox(f.dialog), Qt::LeftButton);
        QTest::mouseClick(okButton(f.dialog), Qt::LeftButton);
    });
    QCOMPARE(f.dialog.exec(), int(QDialog::Accepted));

    // -1 is never a box value, so the check fails if the lambda never ran.
    int shownAutoClose = -1;
    QTimer::singleShot(0, &f.dialog, [&f, &shownAutoClose] {
        shownAutoClose = f.dialog.autoCloseValue();
        // Auto-run is ticked and then cancelled, so restore must clear it again.
        QTest::mouseClick(autoRunBox(f.dialog), Qt::LeftButton);
        QTest::mouseClick(cancelButton(f.dialog), Qt::LeftButton);
    });
    QCOMPARE(f.dialog.exec(), int(QDialog::Rejected));

    QVERIFY(safety.isActive());
    QCOMPARE(shownAutoClose, 1);
    // Exactly one store comes from the first OK and one restore from Cancel. The restore puts
    // auto-run back to 0 and keeps auto-close at 1.
    QCOMPARE(f.calls, (QStringList{"store 0 1", "restore"}));
    QCOMPARE(f.dialog.autoRunValue(), 0);
    QCOMPARE(f.dialog.autoCloseValue(), 1);
}

QTEST_MAIN(TestOptionsDialog)
#include "test_options_dialog.moc"
