#include "ui/main_window.h"

#include "ui/launch_list_view.h"
#include "ui/up_down_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Design places are in twips, 15 to a logical pixel.
QRect twips(int left, int top, int width, int height)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

template <typename Widget> Widget *place(Widget *widget, const char *name, const QRect &rect)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &toolTip,
                    const QRect &rect)
{
    auto *result = place(new QPushButton(caption, parent), name, rect);
    result->setToolTip(toolTip);
    result->setAutoDefault(false);
    return result;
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

    lblFiles = place(new QLabel(QStringLiteral("Files / Folders / URLs"), client), "lblFiles",
                     twips(120, 120, 2175, 255));
    List1 = place(new LaunchListView(m_list, client), "List1", twips(120, 360, 12495, 7080));
    cmdAdd = button(client, "cmdAdd", QStringLiteral("Add"), QStringLiteral("Add"), twips(120, 7600, 1200, 495));
    cmdRemove = button(client, "cmdRemove", QStringLiteral("Remove"), QStringLiteral("Remove"),
                       twips(1440, 7600, 1200, 495));
    cmdRemoveAll = button(client, "cmdRemoveAll", QStringLiteral("Remove All"), QStringLiteral("Remove"),
                          twips(2760, 7600, 1200, 495));
    cmdUp = button(client, "cmdUp", QStringLiteral("Move Up"), QStringLiteral("Up"), twips(4080, 7600, 1200, 495));
    cmdDown = button(client, "cmdDown", QStringLiteral("Move Down"), QStringLiteral("Down"),
                     twips(5400, 7600, 1200, 495));
    lblDelay = place(new QLabel(QStringLiteral("Delay:"), client), "lblDelay", twips(10520, 7800, 615, 255));
    txtDelay = place(new QLineEdit(QStringLiteral("0"), client), "txtDelay", twips(11100, 7730, 735, 375));
    txtDelay->setEnabled(false);
    updownDelay = place(new UpDownControl(client), "updownDelay", twips(11840, 7710, 375, 375));
    updownDelay->setRange(0, 18000);
    lblMs = place(new QLabel(QStringLiteral("sec"), client), "lblMs", twips(12045, 7800, 495, 255));
    lblMs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QFont runFont(QStringLiteral("MS Sans Serif"));
    runFont.setPointSizeF(9.75);
    runFont.setBold(true);
    cmdOrvella = button(client, "cmdOrvella", QStringLiteral("Orvella"), {}, twips(120, 8290, 12495, 855));
    cmdOrvella->setFont(runFont);
    cmdCancel = button(client, "cmdCancel", QStringLiteral("Cancel"), {}, twips(120, 8290, 12495, 855));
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
