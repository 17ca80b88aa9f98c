/*
 * Drives the main window through MainWindowFixture with simulated clicks, keys, resizes and direct
 * timer signals. It then checks the list's entries and current row, the controls' geometry and
 * focus, and which entries a run opens. Every test builds a fresh fixture, so no window, list or
 * timer carries over between tests. A run's seconds pass only through passSecond, which makes each
 * wait explicit. NextPopupCloser catches the pop-up a gesture opens. kEditingControls and
 * disabledControls let a test compare which controls a run disables.
 */
#include "core/layout/resize_layout.h"
#include "support/dialog_controls.h"
#include "support/layout_places.h"
#include "support/main_window_fixture.h"
#include "support/menu_items.h"
#include "ui/launch_list_view.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/up_down_control.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

// Closes whichever pop-up menu opens next and records its name; the timer goes with the object, so
// it never writes into a finished test.
class NextPopupCloser : public QObject
{
public:
    // Must be built before the gesture that opens a menu, because the zero-delay timer it queues
    // fires on the next pass of any event loop, including the nested loop a blocking menu runs.
    NextPopupCloser()
    {
        // With this as the timer's context, Qt drops the call if the closer is destroyed before
        // the timer fires.
        QTimer::singleShot(0, this, [this] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                name = menu->objectName();
                menu->close();
            }
        });
    }

    // Stays empty when no menu was open as the timer fired; the data rows expect an empty string
    // in that case.
    QString name;
};

// The seven controls a run disables, and that cancelling or finishing a run enables again; the
// list view and the delay stepper are among them.
const char *const kEditingControls[] = {"addButton",      "removeButton", "removeAllButton", "moveUpButton",
                                        "moveDownButton", "entryList",    "delayStepper"};

// The names of the window's controls that are disabled, in order.
QStringList disabledControls(const MainWindow &window)
{
    QStringList names;
    // Only direct children of the central widget are looked at, so widgets nested inside a control
    // are not listed on their own.
    for (const QWidget *control :
         window.centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isEnabled())
            names.append(control->objectName());
    }
    // Sorting by name makes the result independent of the order the children were created in, so
    // tests compare it with a sorted list.
    names.sort();
    return names;
}

} // namespace

// Each slot ending in _data supplies the rows that its namesake reads with QFETCH, one run of the
// test per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void runByKeyboardKeepsTheFocusOnItsButton_data();
    void runByKeyboardKeepsTheFocusOnItsButton();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void deleteKeyRemovesWithAnyModifier_data();
    void deleteKeyRemovesWithAnyModifier();
    void rightButtonOpensTheMenuAndOnlyTheLeftSelects_data();
    void rightButtonOpensTheMenuAndOnlyTheLeftSelects();
    void addButtonOpensAddMenu();
    void popUpMenusHoldTheirItemsInOrder();
    void clicksAndArrowKeysSetTheCurrentEntry();
    void editButtonsAndMenuItemsReachTheSameOperation_data();
    void editButtonsAndMenuItemsReachTheSameOperation();
    void tabOrder();
    void controlsFollowTheWindowSize();
    void everyControlTakesItsPlaceFromTheLayout_data();
    void everyControlTakesItsPlaceFromTheLayout();
    void listShowsWholeRows_data();
    void listShowsWholeRows();
    void windowGivenLessThanTheMinimumHoldsEveryControl();
    void delayArrowsStepWithinRange();
    void everyPointOfADelayArrowSteps_data();
    void everyPointOfADelayArrowSteps();
    void emptyListShowsMessageAndStartsNoRun();
    void runHidesAndDisablesThenRestores();
    void autoCloseIsReadAtTheEnd_data();
    void autoCloseIsReadAtTheEnd();
    void automaticRunOnEmptyListShowsNothing();
    void automaticRunDuringRunIsDropped();
    void closingDuringRunOpensNothingMore();
    void openingAListEndsTheRunAsCancelled();
    void addCommandsFromBothMenus_data();
    void addCommandsFromBothMenus();
    void popUpsCannotOpenDuringRun();
    void runStartingUnderAPopUpClosesIt_data();
    void runStartingUnderAPopUpClosesIt();
};

void TestMainWindow::deleteKeyRemovesWithAnyModifier_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::ShiftModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
    QTest::newRow("alt") << int(Qt::AltModifier);
}

void TestMainWindow::deleteKeyRemovesWithAnyModifier()
{
    QFETCH(int, modifiers);
    MainWindowFixture f;
    // Three entries with B current. Delete with any of the four modifier states must remove B,
    // leaving A and C, and make index 0 current: the entry before the removed row.
    f.fill({"A", "B", "C"}, 1);
    QTest::keyClick(f.child<QListView>("entryList"), Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.window->launchList().entries(), (QStringList{"A", "C"}));
    QCOMPARE(f.window->launchList().currentIndex(), 0);
}

void TestMainWindow::rightButtonOpensTheMenuAndOnlyTheLeftSelects_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("afterDelete");

    // Which entry Delete removes shows which entry is current: C when a left-button gesture made C
    // current, A when A stayed current.
    const QStringList cRemoved{"A", "B"};
    const QStringList aRemoved{"B", "C"};
    QTest::newRow("left click") << Qt::LeftButton << "click"
                                << "" << cRemoved;
    QTest::newRow("left drag") << Qt::LeftButton << "drag"
                               << "" << cRemoved;
    QTest::newRow("middle click") << Qt::MiddleButton << "click"
                                  << "" << aRemoved;
    QTest::newRow("middle drag") << Qt::MiddleButton << "drag"
                                 << "" << aRemoved;
    QTest::newRow("middle double click") << Qt::MiddleButton << "double click"
                                         << "" << aRemoved;
    QTest::newRow("right click") << Qt::RightButton << "click"
                                 << "listMenu" << aRemoved;
    QTest::newRow("right drag") << Qt::RightButton << "drag"
                                << "listMenu" << aRemoved;
}

// With A current, a gesture that ends on C opens the list's menu only when it is made with the
// right button, and makes C current only when it is made with the left; Delete, as the menu's
// Remove, then removes the current entry.
void TestMainWindow::rightButtonOpensTheMenuAndOnlyTheLeftSelects()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, gesture);
    QFETCH(QString, menu);
    QFETCH(QStringList, afterDelete);
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // A is current before the gesture, so any gesture that does not select C leaves Delete
    // removing A.
    f.fill({"A", "B", "C"}, 0);
    auto *list = f.child<QListView>("entryList");
    QWidget *rows = list->viewport();
    const QPoint onC = list->visualRect(f.window->launchList().index(2)).center();
    // Four pixels above the viewport's bottom edge, in C's column, so a drag starts away from C
    // and ends on it.
    const QPoint belowTheEntries(onC.x(), rows->height() - 4);
    // Created before the gesture, so its timer is already queued when a menu opens.
    const NextPopupCloser popup;
    if (gesture == "click") {
        QTest::mouseClick(rows, button, {}, onC);
    } else if (gesture == "double click") {
        QTest::mouseDClick(rows, button, {}, onC);
    } else {
        QTest::mousePress(rows, button, {}, belowTheEntries);
        QTest::mouseMove(rows, onC);
        QTest::mouseRelease(rows, button, {}, onC);
    }
    // Runs any pending zero-delay timer, so the closer has had its turn before its name is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(popup.name, menu);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(f.window->launchList().entries(), afterDelete);
}

void TestMainWindow::clicksAndArrowKeysSetTheCurrentEntry()
{
    MainWindowFixture f;
    // An index of -1 leaves no entry current, so the click alone makes row 1 current.
    f.fill({"A", "B", "C"}, -1);
    auto *list = f.child<QListView>("entryList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(f.window->launchList().index(1)).center());
    QCOMPARE(f.window->launchList().currentIndex(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(f.window->launchList().currentIndex(), 2);
    // Setting the current index on the list's side must also move the view's selection.
    f.window->launchList().setCurrentIndex(0);
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 0);
}

void TestMainWindow::addButtonOpensAddMenu()
{
    MainWindowFixture f;
    // The Add button opens its menu; the closer records that menu's object name and closes it.
    const NextPopupCloser popup;
    f.button("addButton")->click();
    QCOMPARE(popup.name, "addMenu");
}

void TestMainWindow::popUpMenusHoldTheirItemsInOrder()
{
    MainWindowFixture f;
    const QStringList addItems{"File(s)", "Folder", "URL"};
    QCOMPARE(captions(*f.child<QMenu>("addMenu")), addItems);
    const auto *listMenu = f.child<QMenu>("listMenu");
    // The list's context menu holds these five items in this order.
    QCOMPARE(captions(*listMenu), (QStringList{"Add", "Remove", "Remove All", "Move Up", "Move Down"}));
    const QAction *add = menuItem(*listMenu, "Add");
    // The list menu's Add item carries a submenu with the same three captions as the Add button's
    // menu.
    QVERIFY(add && add->menu());
    QCOMPARE(captions(*add->menu()), addItems);
}

// With A, B, C and B current, each button and its menu action must give the same result. Remove
// leaves A current (0), Remove All leaves nothing current (-1), Move Up follows B to 0 and Move
// Down follows B to 2.
void TestMainWindow::editButtonsAndMenuItemsReachTheSameOperation_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedCurrent");
    QTest::newRow("removeButton") << "removeButton" << QStringList{"A", "C"} << 0;
    QTest::newRow("removeAction") << "removeAction" << QStringList{"A", "C"} << 0;
    QTest::newRow("removeAllButton") << "removeAllButton" << QStringList{} << -1;
    QTest::newRow("removeAllAction") << "removeAllAction" << QStringList{} << -1;
    QTest::newRow("moveUpButton") << "moveUpButton" << QStringList{"B", "A", "C"} << 0;
    QTest::newRow("moveUpAction") << "moveUpAction" << QStringList{"B", "A", "C"} << 0;
    QTest::newRow("moveDownButton") << "moveDownButton" << QStringList{"A", "C", "B"} << 2;
    QTest::newRow("moveDownAction") << "moveDownAction" << QStringList{"A", "C", "B"} << 2;
}

void TestMainWindow::editButtonsAndMenuItemsReachTheSameOperation()
{
    QFETCH(QString, control);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedCurrent);
    MainWindowFixture f;
    f.fill({"A", "B", "C"}, 1);
    // The object name decides the kind: a push button of that name is clicked, otherwise the
    // QAction of that name is triggered.
    if (auto *button = f.window->findChild<QPushButton *>(control))
        button->click();
    else
        f.window->findChild<QAction *>(control)->trigger();
    QCOMPARE(f.window->launchList().entries(), expected);
    QCOMPARE(f.window->launchList().currentIndex(), expectedCurrent);
    auto *list = f.child<QListView>("entryList");
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    // The view's selection must agree with the current index; an empty selection stands for -1.
    QCOMPARE(selected.isEmpty() ? -1 : selected.first().row(), expectedCurrent);
}

void TestMainWindow::tabOrder()
{
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // Once the window is active, the focus starts on the list.
    QCOMPARE(QApplication::focusWidget()->objectName(), "entryList");
    const QStringList expected{"addButton",      "removeButton", "removeAllButton", "moveUpButton",
                               "moveDownButton", "delayStepper", "startButton",     "entryList"};
    QStringList visited;
    // Eight Tabs visit every focusable control once and end back on the list, which closes the
    // cycle. The cancel button, hidden while no run is on, takes no turn.
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

void TestMainWindow::controlsFollowTheWindowSize()
{
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *client = f.window->centralWidget();
    // The client opens at 851 by 623, and the same size comes back after a resize to 200 by 200,
    // so it is also the smallest size the client takes.
    QCOMPARE(client->size(), QSize(851, 623));
    const QRect list = f.child<QWidget>("entryList")->geometry();
    const QRect run = f.button("startButton")->geometry();
    const QRect delay = f.child<QWidget>("delayDisplay")->geometry();
    QCOMPARE(list.topLeft(), QPoint(8, 24));
    QCOMPARE(list.width(), 833);

    // After growing by 150 by 90, the list widens by exactly 150 and grows taller. The start
    // button moves down 90 and widens by 150: adjusted moves its top by 90 and its right and
    // bottom edges by 150 and 90. The delay display moves 150 right and 90 down without changing
    // size.
    f.window->resize(f.window->size() + QSize(150, 90));
    QTRY_COMPARE(client->size(), QSize(1001, 713));
    QCOMPARE(f.child<QWidget>("entryList")->width(), list.width() + 150);
    QVERIFY(f.child<QWidget>("entryList")->height() > list.height());
    QCOMPARE(f.button("startButton")->geometry(), run.adjusted(0, 90, 150, 90));
    // Cancel and start share one rectangle, only one of them shown at a time.
    QCOMPARE(f.button("cancelButton")->geometry(), f.button("startButton")->geometry());
    QCOMPARE(f.child<QWidget>("delayDisplay")->geometry(), delay.translated(150, 90));

    // A size below the minimum is refused, and every control returns to its first place.
    f.window->resize(200, 200);
    QTRY_COMPARE(client->size(), QSize(851, 623));
    QCOMPARE(f.child<QWidget>("entryList")->geometry(), list);
}

void TestMainWindow::everyControlTakesItsPlaceFromTheLayout_data()
{
    QTest::addColumn<QSize>("growth");
    // The rows cover the unchanged minimum size and a size grown in both directions.
    QTest::newRow("minimum size") << QSize(0, 0);
    QTest::newRow("wider and higher") << QSize(150, 97);
}

// After a resize every control of the window is where the layout puts the control of its name,
// and none is left out.
void TestMainWindow::everyControlTakesItsPlaceFromTheLayout()
{
    QFETCH(QSize, growth);
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QWidget *client = f.window->centralWidget();
    // The expected client size is taken before the resize; QTRY_COMPARE then waits for the window
    // system to apply the new size.
    const QSize clientSize = client->size() + growth;
    f.window->resize(f.window->size() + growth);
    QTRY_COMPARE(client->size(), clientSize);

    auto *list = f.child<LaunchListView>("entryList");
    // The layout is computed on its own from the client size in twips, the list's row height and
    // twice its frame width (each multiplied by 15), and false. The widgets must then sit exactly
    // where that layout puts them.
    const auto layout = layoutMainWindow(windowSizeTwips(clientSize), false,
                                         {list->rowHeight() * 15, 2 * list->frameWidth() * 15});
    QVERIFY(layout);
    QStringList placed;
    // kLayoutPlaces pairs each control name with a pointer to the layout member holding that
    // control's rectangle; the rectangle is read here with .* and converted back to pixels.
    for (const auto &[name, place] : kLayoutPlaces) {
        QCOMPARE(f.child<QWidget>(name)->geometry(), twipsToPixels((*layout).*place));
        placed.append(name);
    }
    QStringList controls;
    for (const QWidget *control : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        controls.append(control->objectName());
    placed.sort();
    controls.sort();
    // Both name lists are sorted before comparing, so a direct child of the client that has no
    // entry in kLayoutPlaces makes them differ.
    QCOMPARE(controls, placed);
}

void TestMainWindow::listShowsWholeRows_data()
{
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<QString>("entry");
    const QString entry = "entry";
    QTest::newRow("minimum size") << 0 << entry;
    QTest::newRow("a pixel higher") << 1 << entry;
    QTest::newRow("5 pixels higher") << 5 << entry;
    QTest::newRow("13 pixels higher") << 13 << entry;
    QTest::newRow("90 pixels higher") << 90 << entry;
    // Each entry here carries 300 extra characters, wider than the list, yet the list must still
    // show no horizontal scroll bar.
    QTest::newRow("entries wider than the list") << 5 << "/home/user/" + QString(300, u'x') + "/end.txt";
}

// No row shows cut at the list's bottom, and the edit buttons lie 160 twips (11 pixels) below it.
void TestMainWindow::listShowsWholeRows()
{
    QFETCH(int, extraHeight);
    QFETCH(QString, entry);
    MainWindowFixture f;
    // A hundred copies of the row's entry, with none current.
    f.fill(QStringList(100, entry), -1);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QSize minimum = f.window->centralWidget()->size();
    f.window->resize(f.window->size() + QSize(0, extraHeight));
    QTRY_COMPARE(f.window->centralWidget()->size(), minimum + QSize(0, extraHeight));

    auto *list = f.child<QListView>("entryList");
    const int row = list->sizeHintForRow(0);
    QVERIFY(row > 0);
    // The viewport's height must be a whole number of rows, so the last visible row is never cut.
    // With 17-pixel rows, for example, 170 or 187 passes but 180 leaves a 10-pixel remainder.
    QCOMPARE(list->viewport()->height() % row, 0);
    // The list's height is only the viewport plus its frame on both sides, with no spare strip
    // between them.
    QCOMPARE(list->height(), list->viewport()->height() + 2 * list->frameWidth());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // bottom() is the list's last pixel row, so +1 is the first row below the list, and the edit
    // buttons start 11 pixels further down.
    QCOMPARE(f.button("addButton")->y(), list->geometry().bottom() + 1 + 11);
}

// A tiling window manager may give a window less than its minimum, as a maximised window on a
// 1024x600 screen gets 700x450: the controls are then laid out inside that window, which keeps
// asking for its minimum.
void TestMainWindow::windowGivenLessThanTheMinimumHoldsEveryControl()
{
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The window opens at its minimum size.
    const QSize minimum = f.window->minimumSize();
    QCOMPARE(minimum, f.window->size());

    // Resizing through the QWindow rather than the widget gives the window less than its minimum,
    // as a window manager can.
    f.window->windowHandle()->resize(700, 450);
    QTRY_COMPARE(f.window->size(), QSize(700, 450));
    QWidget *client = f.window->centralWidget();
    QCOMPARE(client->width(), 700);
    // A bottom() of 449 is the last row of a 450-pixel-high window, so the client reaches the
    // window's bottom edge.
    QCOMPARE(client->geometry().bottom(), 449);
    // Each direct child must lie wholly inside the client's rectangle; on failure, the message
    // names the control that overflows.
    for (QWidget *control : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));
    // The window keeps asking for the same minimum after being given less.
    QCOMPARE(f.window->minimumSize(), minimum);
}

void TestMainWindow::delayArrowsStepWithinRange()
{
    MainWindowFixture f;
    auto *updown = f.child<UpDownControl>("delayStepper");
    auto *delayDisplay = f.child<QLineEdit>("delayDisplay");
    // The delay display is disabled even before any run.
    QVERIFY(!delayDisplay->isEnabled());
    updown->upArrow()->click();
    QCOMPARE(delayDisplay->text(), "1");
    QTest::keyClick(updown, Qt::Key_Up);
    QCOMPARE(delayDisplay->text(), "2");
    // Down key to 1, then two down clicks: the first reaches 0 and the second leaves it there, so
    // the value never goes below 0.
    QTest::keyClick(updown, Qt::Key_Down);
    updown->downArrow()->click();
    updown->downArrow()->click();
    QCOMPARE(updown->value(), 0);
    QCOMPARE(delayDisplay->text(), "0");
    // At 18000 the up arrow leaves the value unchanged, so 18000 is the top of the range.
    updown->setValue(18000);
    updown->upArrow()->click();
    QCOMPARE(delayDisplay->text(), "18000");
}

void TestMainWindow::everyPointOfADelayArrowSteps_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("after");
    // Fifteen clicks starting from 20: 20 + 15 = 35 going up, 20 - 15 = 5 going down. Each click
    // must step once, whatever widget it lands on.
    QTest::newRow("up arrow") << true << 35;
    QTest::newRow("down arrow") << false << 5;
}

// Clicks go where a user's would, to whatever the window shows on top, at five points across the
// arrow on its top, middle and bottom rows: at the design size the unit label's rectangle overlaps
// both arrows.
void TestMainWindow::everyPointOfADelayArrowSteps()
{
    QFETCH(bool, up);
    QFETCH(int, after);
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.setDelay(20);
    auto *updown = f.child<UpDownControl>("delayStepper");
    QWidget *client = f.window->centralWidget();
    QWidget *arrow = up ? updown->upArrow() : updown->downArrow();
    // The arrow's rectangle, expressed in client coordinates, so childAt can be asked what lies on
    // top at each point.
    const QRect onClient(arrow->mapTo(client, QPoint(0, 0)), arrow->size());
    for (const int y : {onClient.top(), onClient.center().y(), onClient.bottom()}) {
        for (int i = 0; i < 5; ++i) {
            // Five x positions from the left edge to the right edge inclusive; a 17-pixel-wide
            // arrow, for example, gives offsets 0, 4, 8, 12 and 16.
            const QPoint point(onClient.left() + i * (onClient.width() - 1) / 4, y);
            // childAt returns the topmost widget at that point, which may be the unit label rather
            // than the arrow; the click is then mapped into that widget's coordinates.
            QWidget *shown = client->childAt(point);
            QVERIFY(shown);
            QTest::mouseClick(shown, Qt::LeftButton, {}, shown->mapFrom(client, point));
        }
    }
    QCOMPARE(updown->value(), after);
    QCOMPARE(f.child<QLineEdit>("delayDisplay")->text(), QString::number(after));
}

void TestMainWindow::emptyListShowsMessageAndStartsNoRun()
{
    MainWindowFixture f;
    f.button("startButton")->click();
    // Start on an empty list shows exactly one message, with no icon.
    QCOMPARE(f.messages.texts(), QStringList{"Please add File / Folder / URL before you proceed!"});
    QCOMPARE(f.messages.shown.first().title, "Orvella");
    QCOMPARE(f.messages.shown.first().icon, MessageBox::Icon::None);
    // No run starts, so the cancel button stays hidden.
    QVERIFY(!f.window->run().isRunning());
    QVERIFY(f.button("cancelButton")->isHidden());
}

void TestMainWindow::runHidesAndDisablesThenRestores()
{
    MainWindowFixture f;
    f.fill({"A", "B"}, -1);
    f.setDelay(1);
    f.button("startButton")->click();
    // With a one-second delay, Start opens the first entry at once; B would need a second that
    // never passes in this test.
    QCOMPARE(f.opener.opened, QStringList{"A"});
    QVERIFY(f.button("startButton")->isHidden());
    QVERIFY(!f.button("cancelButton")->isHidden());
    // The run disables the editing controls and nothing else; the delay display, a display only,
    // is disabled throughout and keeps showing the delay.
    QStringList disabledDuringRun{std::begin(kEditingControls), std::end(kEditingControls)};
    disabledDuringRun.append("delayDisplay");
    disabledDuringRun.sort();
    // During the run, exactly the seven editing controls and the delay display are disabled.
    QCOMPARE(disabledControls(*f.window), disabledDuringRun);
    QCOMPARE(f.child<QLineEdit>("delayDisplay")->text(), "1");
    // Cancel swaps the buttons back, re-enables the editing controls and opens nothing more.
    f.button("cancelButton")->click();
    QVERIFY(!f.button("startButton")->isHidden());
    QVERIFY(f.button("cancelButton")->isHidden());
    QCOMPARE(disabledControls(*f.window), QStringList{"delayDisplay"});
    QCOMPARE(f.child<QLineEdit>("delayDisplay")->text(), "1");
    QCOMPARE(f.opener.opened, QStringList{"A"});
}

void TestMainWindow::autoCloseIsReadAtTheEnd_data()
{
    QTest::addColumn<bool>("autoClose");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("closed");
    // Only a completed run closes the window, and only when the box is ticked as the run ends; a
    // cancelled run leaves the window open even with the box ticked.
    QTest::newRow("ticked, completed") << true << false << true;
    QTest::newRow("ticked, cancelled") << true << true << false;
    QTest::newRow("clear, completed") << false << false << false;
}

void TestMainWindow::autoCloseIsReadAtTheEnd()
{
    QFETCH(bool, autoClose);
    QFETCH(bool, cancel);
    QFETCH(bool, closed);
    MainWindowFixture f;
    f.window->show();
    f.fill({"A", "B"}, -1);
    f.setDelay(1);
    f.button("startButton")->click();
    // Ticked during the run, not confirmed anywhere: the box itself is the option.
    autoCloseBox(f.window->options())->setChecked(autoClose);
    // Cancel ends the run at A; otherwise one passing second opens B and completes the two-entry
    // run.
    if (cancel)
        f.button("cancelButton")->click();
    else
        f.passSecond();
    // Waits for the run to end, since the option is read only then.
    QTRY_VERIFY(!f.window->run().isRunning());
    QCOMPARE(!f.window->isVisible(), closed);
}

void TestMainWindow::automaticRunOnEmptyListShowsNothing()
{
    MainWindowFixture f;
    QTimer *timer2 = f.timer("autoRunTimer");
    // Emitting timeout directly stands for the timer firing.
    timer2->start();
    timer2->timeout({});
    // After the automatic run's handling, the timer is no longer active.
    QVERIFY(!timer2->isActive());
    // Unlike Start, an automatic run on an empty list shows no message.
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(!f.window->run().isRunning());
}

void TestMainWindow::automaticRunDuringRunIsDropped()
{
    MainWindowFixture f;
    f.fill({"A", "B"}, -1);
    f.setDelay(1);
    f.button("startButton")->click();
    // An automatic run requested while a run is on opens nothing at that moment.
    f.timer("autoRunTimer")->timeout({});
    QCOMPARE(f.opener.opened, QStringList{"A"});
    f.passSecond();
    QTRY_VERIFY(!f.window->run().isRunning());
    // Exactly A then B: the dropped request adds no second pass over the list.
    QCOMPARE(f.opener.opened, (QStringList{"A", "B"}));
}

void TestMainWindow::closingDuringRunOpensNothingMore()
{
    MainWindowFixture f;
    f.window->show();
    f.fill({"A", "B", "C"}, -1);
    // A ten-second delay, so B is due only after ten passing seconds.
    f.setDelay(10);
    f.button("startButton")->click();
    // Exit during the run hides the window.
    f.child<QAction>("exitAction")->trigger();
    QVERIFY(!f.window->isVisible());
    // Twenty seconds, twice the delay, would have opened B and C had the run gone on.
    for (int i = 0; i < 20; ++i)
        f.passSecond();
    QCoreApplication::processEvents();
    QCOMPARE(f.opener.opened, QStringList{"A"});
}

// A run of the default list, as after a first start: File > Open keeps the list in the default list
// file without asking, and the list opened replaces it.
void TestMainWindow::openingAListEndsTheRunAsCancelled()
{
    MainWindowFixture f;
    f.window->load();
    f.window->show();
    autoCloseBox(f.window->options())->setChecked(true);
    f.fill({"A", "B", "C"}, -1);
    f.setDelay(1);
    // The list to be opened holds X and Y, one per line with CRLF endings.
    f.write("other.orvl", "X\r\nY\r\n");
    f.dialogs.openAnswers = {f.dataDir + "other.orvl"};
    f.button("startButton")->click();
    // Open is triggered after Start has already opened A.
    f.action("openAction")->trigger();

    QVERIFY(f.messages.asked.isEmpty());
    // The default list is written out, one entry per line with CRLF endings.
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("A\r\nB\r\nC\r\n"));
    // The settings now name the opened file, by full path, as the current file.
    QCOMPARE(f.read("settings.ini"), "[CurrentFile]\r\nFile=" + (f.dataDir + "other.orvl").toUtf8() + "\r\n");
    QCOMPARE(f.window->launchList().entries(), (QStringList{"X", "Y"}));
    QVERIFY(!f.window->run().isRunning());
    QVERIFY(!f.button("startButton")->isHidden());
    QVERIFY(f.button("cancelButton")->isHidden());
    for (const char *name : kEditingControls)
        QVERIFY2(f.child<QWidget>(name)->isEnabled(), name);
    QVERIFY2(f.window->isVisible(), "a run that ended as cancelled closes nothing");
    // Two more seconds, twice the delay, open nothing after the cancel.
    f.passSecond();
    f.passSecond();
    QCoreApplication::processEvents();
    QCOMPARE(f.opener.opened, QStringList{"A"});
}

void TestMainWindow::addCommandsFromBothMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::newRow("File(s) from the Add button") << "addMenu"
                                                 << "File(s)"
                                                 << "files";
    QTest::newRow("File(s) from the list's menu") << "listAddMenu"
                                                  << "File(s)"
                                                  << "files";
    QTest::newRow("Folder from the Add button") << "addMenu"
                                                << "Folder"
                                                << "folder";
    QTest::newRow("Folder from the list's menu") << "listAddMenu"
                                                 << "Folder"
                                                 << "folder";
}

void TestMainWindow::addCommandsFromBothMenus()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, kind);
    MainWindowFixture f;
    // The test program's own path serves as the file answered by the dialog.
    const QString path = QCoreApplication::applicationFilePath();
    f.dialogs.fileAnswers = {path};
    f.dialogs.folderAnswers = {"/some/folder/"};
    QAction *command = menuItem(*f.child<QMenu>(qPrintable(menu)), item);
    QVERIFY(command);
    command->trigger();
    // Exactly one dialog is asked for, of the kind the item names.
    QCOMPARE(f.dialogs.asked, QStringList{kind});
    // The answered path becomes the list's only entry.
    QCOMPARE(f.window->launchList().entries(), QStringList{kind == "files" ? path : "/some/folder/"});
}

void TestMainWindow::runByKeyboardKeepsTheFocusOnItsButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// The main button hides for the run and Cancel takes its place and the focus; when the run ends
// the main button has the focus again, so the keyboard can start and cancel run after run.
void TestMainWindow::runByKeyboardKeepsTheFocusOnItsButton()
{
    QFETCH(int, key);
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.fill({"A", "B"}, -1);
    f.setDelay(5);
    // The start button holds the focus before the key is pressed.
    f.button("startButton")->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(f.window->run().isRunning());
    // Cancel takes the focus as it replaces the start button.
    QCOMPARE(QApplication::focusWidget(), f.button("cancelButton"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!f.window->run().isRunning());
    QCOMPARE(QApplication::focusWidget(), f.button("startButton"));
    // No second passes, so only A, opened at the start, comes before the cancel.
    QCOMPARE(f.opener.opened, QStringList{"A"});
}

void TestMainWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Remove") << "removeButton" << QStringList{"B"};
    QTest::newRow("Move Down") << "moveDownButton" << QStringList{"B", "A"};
    QTest::newRow("Remove All") << "removeAllButton" << QStringList{};
}

void TestMainWindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(QStringList, entries);
    MainWindowFixture f;
    f.window->show();
    f.fill({"A", "B"}, 0);
    // Key_Enter with KeypadModifier is the keypad's Enter key. With A current, Remove leaves B,
    // Move Down gives B, A and Remove All empties the list.
    QTest::keyClick(f.button(qPrintable(button)), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.window->launchList().entries(), entries);
}

void TestMainWindow::popUpsCannotOpenDuringRun()
{
    MainWindowFixture f;
    f.window->show();
    f.fill({"A", "B"}, -1);
    f.setDelay(5);
    f.button("startButton")->click();
    // Created before the gestures, so any menu they open would be recorded.
    const NextPopupCloser popup;
    auto *list = f.child<QListView>("entryList");
    // A right press on the list and a click on Add during the run must open no pop-up.
    QTest::mousePress(list->viewport(), Qt::RightButton, {},
                      list->visualRect(f.window->launchList().index(0)).center());
    QTest::mouseClick(f.button("addButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(popup.name.isEmpty());
    // The File menu's Open stays enabled during the run; the block covers the pop-ups only.
    QVERIFY(f.child<QAction>("openAction")->isEnabled());
}

void TestMainWindow::runStartingUnderAPopUpClosesIt_data()
{
    QTest::addColumn<QString>("opener");  // what opens the pop-up
    QTest::addColumn<QString>("command"); // the item chosen, should the pop-up stay open

    // The list menu opens on C with A current. Choosing Remove or Move Down while it stayed open
    // would change the list under the run.
    QTest::newRow("list menu, Remove") << "entryList"
                                       << "removeAction";
    QTest::newRow("list menu, Move Down") << "entryList"
                                          << "moveDownAction";
    QTest::newRow("Add menu") << "addButton"
                              << "";
}

// The automatic run starts while a pop-up menu of the list is open: the run closes it, so none of
// its commands can change the list under the run, and every entry is opened once, in order.
void TestMainWindow::runStartingUnderAPopUpClosesIt()
{
    QFETCH(QString, opener);
    QFETCH(QString, command);
    MainWindowFixture f;
    f.window->show();
    f.fill({"A", "B", "C"}, 0);
    f.setDelay(4);
    bool openedAPopUp = false;
    bool closedByTheRun = false;
    // The zero-delay timer fires once the pop-up is up, inside the menu's event loop if it runs
    // one. It stands for the automatic run's timer firing at that moment.
    QTimer::singleShot(0, f.window.get(), [&] {
        // Records that a pop-up was really open, so the test cannot pass without one.
        openedAPopUp = QApplication::activePopupWidget() != nullptr;
        f.timer("autoRunTimer")->timeout({});
        auto *stillOpen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        closedByTheRun = stillOpen == nullptr;
        if (!stillOpen)
            return;
        // Reached only when the run left the menu open.
        if (QAction *item = stillOpen->findChild<QAction *>(command))
            item->trigger();
        stillOpen->close();
    });

    if (opener == "entryList") {
        auto *list = f.child<QListView>("entryList");
        QTest::mousePress(list->viewport(), Qt::RightButton, {},
                          list->visualRect(f.window->launchList().index(2)).center());
    } else {
        QTest::mouseClick(f.button("addButton"), Qt::LeftButton);
    }
    // Two waits of four seconds, each followed by the step to the next entry.
    for (int wait = 0; wait < 2; ++wait) {
        // Four seconds per wait, then processEvents lets the run take its step: B opens after the
        // first wait and C after the second.
        for (int second = 0; second < 4; ++second)
            f.passSecond();
        QCoreApplication::processEvents();
    }

    QVERIFY(openedAPopUp);
    QVERIFY(closedByTheRun);
    // Every entry opened once and in order, so no menu command changed the list during the run.
    QCOMPARE(f.opener.opened, (QStringList{"A", "B", "C"}));
    // The run ends on its own after its last entry.
    QTRY_VERIFY(!f.window->run().isRunning());
}

// Supplies main with an application object for the widgets; the moc include is needed because the
// Q_OBJECT test class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
