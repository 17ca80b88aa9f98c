#include "ui/main_window.h"

#include "core/layout/resize_layout.h"
#include "ui/command_button.h"
#include "ui/launch_list_view.h"
#include "ui/up_down_control.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu *menu(QWidget *parent, const char *name, const QString &caption)
{
    auto *result = new QMenu(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

} // namespace

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    lblFiles = named(new QLabel(QStringLiteral("Files / Folders / URLs"), client), "lblFiles");
    List1 = named(new LaunchListView(m_list, client), "List1");
    cmdAdd = commandButton(client, "cmdAdd", QStringLiteral("Add"), QStringLiteral("Add"));
    cmdRemove = commandButton(client, "cmdRemove", QStringLiteral("Remove"), QStringLiteral("Remove"));
    cmdRemoveAll =
        commandButton(client, "cmdRemoveAll", QStringLiteral("Remove All"), QStringLiteral("Remove"));
    cmdUp = commandButton(client, "cmdUp", QStringLiteral("Move Up"), QStringLiteral("Up"));
    cmdDown = commandButton(client, "cmdDown", QStringLiteral("Move Down"), QStringLiteral("Down"));
    lblDelay = named(new QLabel(QStringLiteral("Delay:"), client), "lblDelay");
    txtDelay = named(new QLineEdit(QStringLiteral("0"), client), "txtDelay");
    txtDelay->setEnabled(false);
    updownDelay = named(new UpDownControl(client), "updownDelay");
    updownDelay->setRange(0, 18000);
    lblMs = named(new QLabel(QStringLiteral("sec"), client), "lblMs");
    lblMs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QFont runFont(QStringLiteral("MS Sans Serif"));
    runFont.setPointSizeF(9.75);
    runFont.setBold(true);
    cmdOrvella = commandButton(client, "cmdOrvella", QStringLiteral("Orvella"));
    cmdOrvella->setFont(runFont);
    cmdCancel = commandButton(client, "cmdCancel", QStringLiteral("Cancel"));
    cmdCancel->setFont(runFont);
    cmdCancel->hide();

    setTabOrder(List1, cmdAdd);
    setTabOrder(cmdAdd, cmdRemove);
    setTabOrder(cmdRemove, cmdRemoveAll);
    setTabOrder(cmdRemoveAll, cmdUp);
    setTabOrder(cmdUp, cmdDown);
    setTabOrder(cmdDown, updownDelay);
    setTabOrder(updownDelay, cmdOrvella);
    setTabOrder(cmdOrvella, cmdCancel);
    List1->setFocus();

    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setSingleShot(true);
    Timer2.setInterval(m_services.timings.autoRunMs);
    m_exitTimer.setObjectName(QStringLiteral("exitTimer"));
    m_exitTimer.setSingleShot(true);
    m_exitTimer.setInterval(m_services.timings.exitMs);

    client->setMinimumSize(minimumClientPixels());
    client->installEventFilter(this);
    applyLayout();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        applyLayout();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::applyLayout()
{
    const auto layout = layoutMainWindow(windowSizeTwips(centralWidget()->size()), isMinimized());
    if (!layout)
        return;
    for (const MainWindowLayout::NamedRect &control : layout->rects())
        centralWidget()
            ->findChild<QWidget *>(QString::fromLatin1(control.objectName))
            ->setGeometry(twipsToPixels(control.twips));
}

void frmMain::createMenus()
{
    mnuFile = menu(this, "mnuFile", QStringLiteral("&File"));
    menuBar()->addMenu(mnuFile);
    mnuOpen = item(mnuFile, "mnuOpen", QStringLiteral("Open"));
    mnuSave = item(mnuFile, "mnuSave", QStringLiteral("&Save"));
    mnuSaveAs = item(mnuFile, "mnuSaveAs", QStringLiteral("Save As"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuDash2"));
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("&Exit"));

    mnuTools = menu(this, "mnuTools", QStringLiteral("&Tools"));
    menuBar()->addMenu(mnuTools);
    mnuOptions = item(mnuTools, "mnuOptions", QStringLiteral("&Options"));

    mnuHelp = menu(this, "mnuHelp", QStringLiteral("&Help"));
    menuBar()->addMenu(mnuHelp);
    mnuTutorials = item(mnuHelp, "mnuTutorials", QStringLiteral("&How to use Tavrin Orvella"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuDash1"));
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("About..."));

    // Two menus that never show in the menu bar: their items pop up over the list and the Add button.
    mnuRight = menu(this, "mnuRight", QStringLiteral("mnuRight"));
    mnuAdd = menu(mnuRight, "mnuAdd", QStringLiteral("Add"));
    mnuRight->addMenu(mnuAdd);
    mnuAddFile = item(mnuAdd, "mnuAddFile", QStringLiteral("File(s)"));
    mnuAddFolder = item(mnuAdd, "mnuAddFolder", QStringLiteral("Folder"));
    mnuAddURL = item(mnuAdd, "mnuAddURL", QStringLiteral("URL"));
    mnuRemove = item(mnuRight, "mnuRemove", QStringLiteral("Remove"));
    mnuRemoveAll = item(mnuRight, "mnuRemoveAll", QStringLiteral("Remove All"));
    mnuMoveUp = item(mnuRight, "mnuMoveUp", QStringLiteral("Move Up"));
    mnuMoveDown = item(mnuRight, "mnuMoveDown", QStringLiteral("Move Down"));

    mnuAddOptions = menu(this, "mnuAddOptions", QStringLiteral("mnuAddOptions"));
    mnuFileOption = item(mnuAddOptions, "mnuFileOption", QStringLiteral("File(s)"));
    mnuFolder = item(mnuAddOptions, "mnuFolder", QStringLiteral("Folder"));
    mnuURL = item(mnuAddOptions, "mnuURL", QStringLiteral("URL"));
}
