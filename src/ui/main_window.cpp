/*
 * The main window's wiring: the constructor takes each service the caller handed in or falls back
 * on the desktop's own, builds the controls and the menus, then connects them. Edit buttons and
 * the Delete key trigger the list menu's actions, which change the list model; Start, the
 * automatic-run timer and Cancel drive the BatchRun, whose started and finished signals switch the
 * window between editing and running. The options dialog is made on first use, and its two values
 * go to and come from the settings through storeOptions and restoreOptions.
 */
#include "ui/main_window.h"

#include "core/help/web_pages.h"
#include "core/launch/append_entries.h"
#include "core/platform/entry_opener.h"
#include "core/platform/instance_lock.h"
#include "core/platform/message_box.h"
#include "core/product.h"
#include "core/settings/stored_settings.h"
#include "ui/about_dialog.h"
#include "ui/add_entries.h"
#include "ui/app_icon.h"
#include "ui/launch_list_view.h"
#include "ui/options_dialog.h"
#include "ui/up_down_control.h"
#include "ui/url_dialog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// Members are built in their declaration order, so m_desktop exists before the three references
// fall back on it, and m_list and m_settings exist before m_run and m_files take them. The run
// opens each entry through m_opener and reads its delay from the display each time it asks.
MainWindow::MainWindow(AppState &state, MainWindowServices services, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_timings(services.timings),
      m_opener(services.opener ? *services.opener : m_desktop.opener),
      m_dialogs(services.dialogs ? *services.dialogs : m_desktop.dialogs),
      m_messages(services.messages ? *services.messages : m_desktop.messages),
      m_run(
          m_list, [this](const QString &entry) { m_opener.open(entry); },
          [this] { return shownDelaySeconds(); }, m_timings, this),
      m_settings(state),
      m_files(state, m_list, m_settings, m_messages, [this](const QString &title) { setWindowTitle(title); })
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(Product::kFullName);
    setWindowIcon(appIcon());
    // The order matters: connectControls uses pointers that createControls and createMenus set,
    // and they are null before that.
    createControls();
    createMenus();
    connectControls();
    resize(minimumSizeHint());
}

MainWindow::~MainWindow() = default;

void MainWindow::connectControls()
{
    // Delete goes through the Remove action, so the key, the menu item and the Remove button all
    // take one path to the list.
    connect(m_entryList, &LaunchListView::deleteKeyPressed, m_removeAction, &QAction::trigger);
    connect(m_entryList, &LaunchListView::rightButtonPressed, this, [this] { popUp(m_listMenu); });
    connect(m_addButton, &QPushButton::clicked, this, [this] { popUp(m_addMenu); });

    // Each edit command is the action of the list's menu; its button and the Delete key trigger it.
    connect(m_removeAction, &QAction::triggered, &m_list, &LaunchListModel::removeCurrentEntry);
    connect(m_removeAllAction, &QAction::triggered, &m_list, &LaunchListModel::removeAllEntries);
    connect(m_moveUpAction, &QAction::triggered, &m_list, &LaunchListModel::moveCurrentUp);
    connect(m_moveDownAction, &QAction::triggered, &m_list, &LaunchListModel::moveCurrentDown);
    connect(m_removeButton, &QPushButton::clicked, m_removeAction, &QAction::trigger);
    connect(m_removeAllButton, &QPushButton::clicked, m_removeAllAction, &QAction::trigger);
    connect(m_moveUpButton, &QPushButton::clicked, m_moveUpAction, &QAction::trigger);
    connect(m_moveDownButton, &QPushButton::clicked, m_moveDownAction, &QAction::trigger);

    connect(m_startButton, &QPushButton::clicked, this, &MainWindow::startRun);
    connect(m_cancelButton, &QPushButton::clicked, this, &MainWindow::cancelRun);
    connect(&m_autoRunTimer, &QTimer::timeout, this, &MainWindow::startAutomaticRun);
    connect(m_delayStepper, &UpDownControl::valueChanged, this, &MainWindow::showDelay);
    connect(m_exitAction, &QAction::triggered, this, &MainWindow::exitApplication);
    // The status is read when the timer fires, so a failure reported during the close still makes
    // the exit status 1.
    connect(&m_exitTimer, &QTimer::timeout, qApp, [this] { QCoreApplication::exit(exitStatus()); });
    connect(m_addFilesAction, &QAction::triggered, this, &MainWindow::addFiles);
    connect(m_addFolderAction, &QAction::triggered, this, &MainWindow::addFolder);
    connect(m_addUrlAction, &QAction::triggered, this, &MainWindow::showUrlDialog);
    // A modal command from the menu bar holds the run in progress as it opens until the command
    // returns; a run that starts under it is not held.
    const auto holdingRun = [this](auto command) {
        return [this, command] {
            RunHold hold(m_run);
            command();
        };
    };
    connect(m_openAction, &QAction::triggered, this, holdingRun([this] { m_files.openList(m_dialogs); }));
    connect(m_saveAction, &QAction::triggered, this, holdingRun([this] { m_files.save(m_dialogs); }));
    connect(m_saveAsAction, &QAction::triggered, this, holdingRun([this] { m_files.saveAs(m_dialogs); }));
    connect(m_optionsAction, &QAction::triggered, this, holdingRun([this] { options().exec(); }));
    connect(m_aboutAction, &QAction::triggered, this, holdingRun([this] {
                AboutDialog about(this, m_opener);
                about.exec();
            }));
    // Not held: opening the page does not wait on the user.
    connect(m_howToAction, &QAction::triggered, this, [this] { m_opener.open(howToPageUrl()); });

    // These two signals are what switch the controls; startRun and cancelRun only ask the run.
    connect(&m_run, &BatchRun::started, this, &MainWindow::beginRun);
    connect(&m_run, &BatchRun::finished, this, &MainWindow::endRun);
}

// Made on first use, so every caller, load included, goes through here rather than reading
// m_options.
OptionsDialog &MainWindow::options()
{
    if (!m_options)
        m_options = std::make_unique<OptionsDialog>(
            this, [this] { storeOptions(); }, [this] { restoreOptions(); });
    return *m_options;
}

void MainWindow::storeOptions()
{
    using namespace StoredSettings;
    QString error;
    // Both keys are written even when the first fails; one message tells of either.
    const bool openListStored =
        storeSetting(kOptionsSection, kOpenListKey, QString::number(options().autoRunValue()), &error);
    // Each call gets the same error string, so the message shows the text left by the last write
    // that set it.
    const bool autoCloseStored =
        storeSetting(kOptionsSection, kAutoCloseKey, QString::number(options().autoCloseValue()), &error);
    // While m_settings is held back, a failed write shows no message.
    if ((!openListStored || !autoCloseStored) && !m_settings.isHeldBack())
        messages().show(
            QStringLiteral("The options could not be stored, so they hold only until %1 closes: %2.")
                .arg(Product::kName, error));
}

void MainWindow::restoreOptions()
{
    using namespace StoredSettings;
    // Values a file that could not be read may not hold start nothing by themselves.
    const bool readable = !m_settings.isHeldBack();
    // When the file is held back both options are 0, so load never starts the automatic-run timer
    // and endRun never closes by itself: each acts only on a value of 1.
    options().setAutoRunValue(readable ? optionFromText(m_settings.value(kOptionsSection, kOpenListKey)) : 0);
    options().setAutoCloseValue(readable ? optionFromText(m_settings.value(kOptionsSection, kAutoCloseKey))
                                         : 0);
}

void MainWindow::showUrlDialog()
{
    // The callback appends one entry per accepted URL through the same path as the Add commands,
    // reporting through the window's messages.
    UrlDialog dialog(this, messages(),
                     [this](const QString &entry) { appendEntries(m_list, {entry}, messages()); });
    dialog.exec();
}

void MainWindow::addFiles()
{
    addChosenFiles(m_dialogs, m_list, messages());
}

void MainWindow::addFolder()
{
    addChosenFolder(m_dialogs, m_list, messages());
}

void MainWindow::popUp(QMenu *menu)
{
    // Blocks until the menu closes; beginRun may close it from a run that starts while it is open.
    menu->exec(QCursor::pos());
}

void MainWindow::startRun()
{
    // A start asked for while a run is in progress (the automatic run's timer) is dropped.
    if (m_run.isRunning())
        return;
    // An empty list gets a message and no run; startAutomaticRun checks first so that this message
    // never shows without a user asking.
    if (m_list.isEmpty()) {
        messages().show(QStringLiteral("Please add File / Folder / URL before you proceed!"));
        return;
    }
    m_run.start();
}

void MainWindow::setEditingEnabled(bool enabled)
{
    // The casts give the braced list one element type. Start and Cancel are not here: beginRun and
    // endRun show and hide them instead, and the menu bar's commands stay enabled.
    for (QWidget *control : {static_cast<QWidget *>(m_addButton), static_cast<QWidget *>(m_removeButton),
                             static_cast<QWidget *>(m_removeAllButton),
                             static_cast<QWidget *>(m_moveUpButton), static_cast<QWidget *>(m_moveDownButton),
                             static_cast<QWidget *>(m_entryList), static_cast<QWidget *>(m_delayStepper)})
        control->setEnabled(enabled);
}

// Menus are closed first, because a run that starts under an open menu would have it edit the list
// mid-run.
void MainWindow::beginRun()
{
    // The list's menus change the list: one that stayed open over a run that started under it
    // (the automatic run) could skip an entry or open one twice.
    for (QMenu *menu : {m_listAddMenu, m_listMenu, m_addMenu})
        menu->close();
    m_startButton->hide();
    setEditingEnabled(false);
    m_cancelButton->show();
    // The focus was on a control the run hides or disables, or on none: Cancel is what a key can press now.
    m_cancelButton->setFocus();
}

void MainWindow::endRun(bool cancelled)
{
    // Read before Cancel hides, since hiding the focused button moves the focus elsewhere; Start
    // takes the focus only when Cancel had it, so a click elsewhere during the run keeps its
    // focus.
    const bool cancelHadFocus = m_cancelButton->hasFocus();
    m_startButton->show();
    setEditingEnabled(true);
    if (cancelHadFocus)
        m_startButton->setFocus();
    m_cancelButton->hide();
    // Closes by itself only after a run that reached its end and only when the option is 1; a
    // cancelled run never closes the window.
    if (!cancelled && options().autoCloseValue() == 1)
        requestClose(CloseReason::RunEnded);
}

void MainWindow::cancelRun()
{
    m_run.cancel();
}

void MainWindow::startAutomaticRun()
{
    // Stopped so a later call cannot repeat the start. An empty list ends the automatic run
    // quietly, with none of startRun's message.
    m_autoRunTimer.stop();
    if (m_list.isEmpty())
        return;
    startRun();
}

void MainWindow::showDelay(int value)
{
    // The display mirrors the stepper; for example, a stepper value of 5 shows "5".
    m_delayDisplay->setText(QString::number(value));
}

int MainWindow::shownDelaySeconds() const
{
    // The run's delay is whatever the display shows: "5" gives 5, and text that is not a number
    // gives 0.
    return m_delayDisplay->text().toInt();
}
