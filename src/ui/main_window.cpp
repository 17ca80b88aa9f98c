#include "ui/main_window.h"

#include "core/help/web_pages.h"
#include "core/launch/add_entries.h"
#include "core/launch/append_entries.h"
#include "core/platform/entry_opener.h"
#include "core/platform/message_box.h"
#include "core/settings/stored_settings.h"
#include "ui/about_dialog.h"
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

frmMain::frmMain(AppState &state, MainWindowServices services, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(services),
      m_run(
          m_list, [this](const QString &entry) { m_services.opener.open(entry, this); },
          [this] { return shownDelaySeconds(); }, services.timings.delayTickMs, this),
      m_settings(state), m_files(state, m_list, m_settings, services.messages,
                                 [this](const QString &title) { setWindowTitle(title); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tavrin Orvella"));
    setWindowIcon(appIcon());
    createControls();
    createMenus();
    connectControls();
    resize(minimumSizeHint());
}

frmMain::~frmMain() = default;

void frmMain::connectControls()
{
    connect(List1, &LaunchListView::deleteKeyPressed, &m_list, &LaunchListModel::RemoveSelectedEntry);
    connect(List1, &LaunchListView::rightButtonPressed, this, [this] { popUp(mnuRight); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { popUp(mnuAddOptions); });

    connect(mnuRemove, &QAction::triggered, &m_list, &LaunchListModel::RemoveSelectedEntry);
    connect(cmdRemove, &QPushButton::clicked, &m_list, &LaunchListModel::RemoveSelectedEntry);
    connect(mnuRemoveAll, &QAction::triggered, &m_list, &LaunchListModel::RemoveAllEntries);
    connect(cmdRemoveAll, &QPushButton::clicked, &m_list, &LaunchListModel::RemoveAllEntries);
    connect(cmdUp, &QPushButton::clicked, &m_list, &LaunchListModel::MoveEntryUp);
    connect(mnuMoveUp, &QAction::triggered, &m_list, &LaunchListModel::MoveEntryUp);
    connect(cmdDown, &QPushButton::clicked, &m_list, &LaunchListModel::MoveEntryDown);
    connect(mnuMoveDown, &QAction::triggered, &m_list, &LaunchListModel::MoveEntryDown);

    connect(cmdOrvella, &QPushButton::clicked, this, &frmMain::StartRun);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMain::onCancelClicked);
    connect(&Timer2, &QTimer::timeout, this, &frmMain::onTimer2Tick);
    connect(updownDelay, &UpDownControl::valueChanged, this, &frmMain::onDelayChanged);
    connect(mnuExit, &QAction::triggered, this, &frmMain::ExitApplication);
    connect(&m_exitTimer, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
    connect(mnuFileOption, &QAction::triggered, this, &frmMain::AddFileEntries);
    connect(mnuAddFile, &QAction::triggered, this, &frmMain::AddFileEntries);
    connect(mnuFolder, &QAction::triggered, this, &frmMain::AddFolderEntry);
    connect(mnuAddFolder, &QAction::triggered, this, &frmMain::AddFolderEntry);
    connect(mnuURL, &QAction::triggered, this, &frmMain::ShowURLDialog);
    connect(mnuAddURL, &QAction::triggered, this, &frmMain::ShowURLDialog);
    // A modal command from the menu bar holds a run in progress until the command returns.
    const auto holdingRun = [this](auto command) {
        return [this, command] {
            RunHold hold(m_run);
            command();
        };
    };
    connect(mnuOpen, &QAction::triggered, this,
            holdingRun([this] { m_files.Open(m_services.dialogs, this); }));
    connect(mnuSave, &QAction::triggered, this,
            holdingRun([this] { m_files.Save(m_services.dialogs, this); }));
    connect(mnuSaveAs, &QAction::triggered, this,
            holdingRun([this] { m_files.SaveAs(m_services.dialogs, this); }));
    connect(mnuOptions, &QAction::triggered, this, holdingRun([this] { options().exec(); }));
    connect(mnuAbout, &QAction::triggered, this, holdingRun([this] {
                frmAbout about(this, m_services.opener);
                about.exec();
            }));
    connect(mnuTutorials, &QAction::triggered, this,
            [this] { m_services.opener.open(howToPageUrl(), this); });

    connect(&m_run, &BatchRun::started, this, [this] {
        cmdOrvella->hide();
        SetEditingEnabled(false);
        cmdCancel->show();
    });
    connect(&m_run, &BatchRun::finished, this, &frmMain::onRunFinished);
}

frmOptions &frmMain::options()
{
    if (!m_options)
        m_options = std::make_unique<frmOptions>(
            this, [this] { storeOptions(); }, [this] { restoreOptions(); });
    return *m_options;
}

void frmMain::storeOptions()
{
    using namespace StoredSettings;
    SaveIni(kOptionsSection, kOpenListKey, QString::number(options().openListValue()));
    SaveIni(kOptionsSection, kAutoCloseKey, QString::number(options().autoCloseValue()));
}

void frmMain::restoreOptions()
{
    using namespace StoredSettings;
    options().setOpenListValue(optionFromText(m_settings.ReadIni(kOptionsSection, kOpenListKey)));
    options().setAutoCloseValue(optionFromText(m_settings.ReadIni(kOptionsSection, kAutoCloseKey)));
}

void frmMain::ShowURLDialog()
{
    frmURL dialog(
        this, [this](const QString &entry) { appendEntries(m_list, {entry}, m_services.messages, this); });
    dialog.exec();
}

void frmMain::AddFileEntries()
{
    ::AddFileEntries(this, m_services.dialogs, m_list, m_services.messages);
}

void frmMain::AddFolderEntry()
{
    ::AddFolderEntry(this, m_services.dialogs, m_list, m_services.messages);
}

void frmMain::popUp(QMenu *menu)
{
    menu->exec(QCursor::pos());
}

void frmMain::StartRun()
{
    // A start asked for while a run is in progress (the automatic run's timer) is dropped.
    if (m_run.isRunning())
        return;
    if (m_list.isEmpty()) {
        m_services.messages.show(this, QStringLiteral("Please add File / Folder / URL before you proceed!"));
        return;
    }
    m_run.start();
}

void frmMain::SetEditingEnabled(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(cmdAdd), static_cast<QWidget *>(cmdRemove),
                             static_cast<QWidget *>(cmdRemoveAll), static_cast<QWidget *>(cmdUp),
                             static_cast<QWidget *>(cmdDown), static_cast<QWidget *>(List1),
                             static_cast<QWidget *>(updownDelay)})
        control->setEnabled(enabled);
}

void frmMain::onRunFinished(bool cancelled)
{
    cmdOrvella->show();
    cmdCancel->hide();
    SetEditingEnabled(true);
    if (!cancelled && options().autoCloseValue() == 1)
        ExitApplication();
}

void frmMain::onCancelClicked()
{
    m_run.cancel();
}

void frmMain::onTimer2Tick()
{
    Timer2.stop();
    if (m_list.isEmpty())
        return;
    StartRun();
}

void frmMain::onDelayChanged(int value)
{
    txtDelay->setText(QString::number(value));
}

int frmMain::shownDelaySeconds() const
{
    return txtDelay->text().toInt();
}
