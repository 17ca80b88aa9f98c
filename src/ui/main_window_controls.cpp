/*
 * Builds the main window's widgets and menus and places them by hand. Small helpers name each
 * object and give it a parent; createControls makes the widgets in the client area, sets the tab
 * order and the two single-shot timers, and watches the client area so each resize reruns
 * applyLayout. applyLayout turns the client size into twips, asks layoutMainWindow for one
 * rectangle per control and sets each control's geometry in pixels. createMenus builds the menu
 * bar's three menus and two pop-up menus that share one set of Add actions.
 */
#include "ui/main_window.h"

#include "core/layout/resize_layout.h"
#include "core/product.h"
#include "ui/command_button.h"
#include "ui/launch_list_view.h"
#include "ui/up_down_control.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <iterator>
#include <utility>

namespace {

// Returns the pointer it got, so a widget can be created, named and stored in one expression.
template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The action belongs to parent but shows in no menu until one adds it.
QAction *command(QObject *parent, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Parented to the menu and added to it, so the menu owns the item.
QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = command(menu, name, caption);
    menu->addAction(action);
    return action;
}

QMenu *menu(QWidget *parent, const char *name, const QString &caption)
{
    auto *result = new QMenu(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

} // namespace

void MainWindow::createControls()
{
    // Every control is a child of this client widget and is placed by applyLayout, not by a Qt
    // layout.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    m_entriesLabel = named(new QLabel(QStringLiteral("Files / Folders / URLs"), client), "entriesLabel");
    m_entryList = named(new LaunchListView(m_list, client), "entryList");
    m_addButton = commandButton(client, "addButton", QStringLiteral("Add"), QStringLiteral("Add"));
    m_removeButton =
        commandButton(client, "removeButton", QStringLiteral("Remove"), QStringLiteral("Remove"));
    m_removeAllButton =
        commandButton(client, "removeAllButton", QStringLiteral("Remove All"), QStringLiteral("Remove"));
    m_moveUpButton = commandButton(client, "moveUpButton", QStringLiteral("Move Up"), QStringLiteral("Up"));
    m_moveDownButton =
        commandButton(client, "moveDownButton", QStringLiteral("Move Down"), QStringLiteral("Down"));
    m_delayLabel = named(new QLabel(QStringLiteral("Delay:"), client), "delayLabel");
    m_delayDisplay = named(new QLineEdit(QStringLiteral("0"), client), "delayDisplay");
    // Disabled, so it cannot be typed in: only the stepper changes it, through showDelay.
    m_delayDisplay->setEnabled(false);
    // The unit label's rectangle reaches over the arrows: created before them, it lies beneath, so
    // every point of an arrow takes the click.
    m_delayUnitLabel = named(new QLabel(QStringLiteral("sec"), client), "delayUnitLabel");
    m_delayUnitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_delayStepper = named(new UpDownControl(client), "delayStepper");
    m_delayStepper->setRange(0, 18000);

    QFont runFont(QStringLiteral("MS Sans Serif"));
    runFont.setPointSizeF(9.75);
    runFont.setBold(true);
    // Start's caption is the product name. It and Cancel share one bold font.
    m_startButton = commandButton(client, "startButton", Product::kName);
    m_startButton->setFont(runFont);
    m_cancelButton = commandButton(client, "cancelButton", QStringLiteral("Cancel"));
    m_cancelButton->setFont(runFont);
    // Hidden until beginRun shows it; endRun hides it again.
    m_cancelButton->hide();

    // Labels and the disabled display stay out of the chain; Start and Cancel are both in it, and
    // Tab skips whichever is hidden.
    setTabOrder(m_entryList, m_addButton);
    setTabOrder(m_addButton, m_removeButton);
    setTabOrder(m_removeButton, m_removeAllButton);
    setTabOrder(m_removeAllButton, m_moveUpButton);
    setTabOrder(m_moveUpButton, m_moveDownButton);
    setTabOrder(m_moveDownButton, m_delayStepper);
    setTabOrder(m_delayStepper, m_startButton);
    setTabOrder(m_startButton, m_cancelButton);
    // The list has the focus at start, so the arrow keys move its selection at once.
    m_entryList->setFocus();

    m_autoRunTimer.setObjectName(QStringLiteral("autoRunTimer"));
    // Both timers fire once: load starts the automatic run's, closeEvent starts the exit one.
    m_autoRunTimer.setSingleShot(true);
    m_autoRunTimer.setInterval(m_timings.autoRunMs);
    m_exitTimer.setObjectName(QStringLiteral("exitTimer"));
    m_exitTimer.setSingleShot(true);
    m_exitTimer.setInterval(m_timings.exitMs);

    // Installed before the first applyLayout, so every later resize of the client area is caught.
    client->installEventFilter(this);
    applyLayout();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the client area's resizes lay out again; the event is passed on unchanged.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        applyLayout();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::applyLayout()
{
    // The minimum is a hint to the window manager, held by the window itself: a client area held
    // to it would lie partly outside a window that was given less.
    setMinimumSize(minimumClientPixels() + QSize(0, menuBar()->sizeHint().height()));
    // Row height and frame go to the layout in twips: a row of 16 pixels is 16 × kTwipsPerPixel
    // twips, and the frame counts twice, for its top and bottom edges.
    const ListBoxMetrics rows{m_entryList->rowHeight() * kTwipsPerPixel,
                              2 * m_entryList->frameWidth() * kTwipsPerPixel};
    // With no layout returned, for example for some sizes or a minimised window as
    // layoutMainWindow decides, every control keeps its place.
    const auto layout = layoutMainWindow(windowSizeTwips(centralWidget()->size()), isMinimized(), rows);
    if (!layout)
        return;
    // Pairs each rectangle of MainWindowLayout, by member pointer, with the control it places.
    const std::pair<QRect MainWindowLayout::*, QWidget *> placedControls[] = {
        {&MainWindowLayout::entriesLabel, m_entriesLabel},
        {&MainWindowLayout::entryList, m_entryList},
        {&MainWindowLayout::addButton, m_addButton},
        {&MainWindowLayout::removeButton, m_removeButton},
        {&MainWindowLayout::removeAllButton, m_removeAllButton},
        {&MainWindowLayout::moveUpButton, m_moveUpButton},
        {&MainWindowLayout::moveDownButton, m_moveDownButton},
        {&MainWindowLayout::delayLabel, m_delayLabel},
        {&MainWindowLayout::delayDisplay, m_delayDisplay},
        {&MainWindowLayout::delayStepper, m_delayStepper},
        {&MainWindowLayout::delayUnitLabel, m_delayUnitLabel},
        {&MainWindowLayout::startButton, m_startButton},
        {&MainWindowLayout::cancelButton, m_cancelButton},
    };
    // A rectangle of the layout that no control took would leave its control where it was.
    static_assert(std::size(placedControls) * sizeof(QRect) == sizeof(MainWindowLayout));
    // Each rectangle is converted from twips to pixels as it is applied.
    for (const auto &[place, control] : placedControls)
        control->setGeometry(twipsToPixels((*layout).*place));
}

void MainWindow::createMenus()
{
    m_fileMenu = menu(this, "fileMenu", QStringLiteral("&File"));
    menuBar()->addMenu(m_fileMenu);
    m_openAction = item(m_fileMenu, "openAction", QStringLiteral("Open"));
    m_saveAction = item(m_fileMenu, "saveAction", QStringLiteral("&Save"));
    m_saveAsAction = item(m_fileMenu, "saveAsAction", QStringLiteral("Save As"));
    // The separator sits between the file commands and Exit.
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("fileMenuSeparator"));
    m_exitAction = item(m_fileMenu, "exitAction", QStringLiteral("&Exit"));

    m_toolsMenu = menu(this, "toolsMenu", QStringLiteral("&Tools"));
    menuBar()->addMenu(m_toolsMenu);
    m_optionsAction = item(m_toolsMenu, "optionsAction", QStringLiteral("&Options"));

    m_helpMenu = menu(this, "helpMenu", QStringLiteral("&Help"));
    menuBar()->addMenu(m_helpMenu);
    m_howToAction = item(m_helpMenu, "howToAction", QStringLiteral("&How to use ") + Product::kFullName);
    m_helpMenu->addSeparator()->setObjectName(QStringLiteral("helpMenuSeparator"));
    m_aboutAction = item(m_helpMenu, "aboutAction", QStringLiteral("About..."));

    // The Add actions belong to the window, not to a menu, so both m_listAddMenu and m_addMenu can
    // show the same three actions.
    m_addFilesAction = command(this, "addFilesAction", QStringLiteral("File(s)"));
    m_addFolderAction = command(this, "addFolderAction", QStringLiteral("Folder"));
    m_addUrlAction = command(this, "addUrlAction", QStringLiteral("URL"));
    const QList<QAction *> addCommands{m_addFilesAction, m_addFolderAction, m_addUrlAction};

    // Two menus that never show in the menu bar: their items pop up over the list and the Add button.
    m_listMenu = menu(this, "listMenu", QStringLiteral("listMenu"));
    // A submenu of the list's menu, so it shows as Add inside it.
    m_listAddMenu = menu(m_listMenu, "listAddMenu", QStringLiteral("Add"));
    m_listMenu->addMenu(m_listAddMenu);
    m_listAddMenu->addActions(addCommands);
    m_removeAction = item(m_listMenu, "removeAction", QStringLiteral("Remove"));
    m_removeAllAction = item(m_listMenu, "removeAllAction", QStringLiteral("Remove All"));
    m_moveUpAction = item(m_listMenu, "moveUpAction", QStringLiteral("Move Up"));
    m_moveDownAction = item(m_listMenu, "moveDownAction", QStringLiteral("Move Down"));

    // The Add button's menu holds just the three Add actions.
    m_addMenu = menu(this, "addMenu", QStringLiteral("addMenu"));
    m_addMenu->addActions(addCommands);
}
