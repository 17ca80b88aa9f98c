#pragma once

#include "core/launch/batch_run.h"
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file_commands.h"
#include "core/platform/message_channel.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "ui/close_reason.h"
#include "ui/main_window_services.h"
#include "ui/platform/desktop_services.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

class InstanceLock;
class LaunchListView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class UpDownControl;
class OptionsDialog;

// The main window: the launch list, its editing buttons, the delay and the run.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(AppState &state, MainWindowServices services = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    LaunchListModel &launchList() { return m_list; }
    const BatchRun &run() const { return m_run; }
    // The holder of the two options, created hidden with both boxes clear on first use.
    OptionsDialog &options();

    // Where the window is in its life.
    enum class Phase {
        Created,  // built, not loaded
        Starting, // loading the settings and the list
        Open,     // shown and in use
        Closing,  // the closing sequence runs, and may be waiting on a question
        Ending,   // closed, or asked to close before it opened; the process ends soon
    };
    Phase phase() const { return m_phase; }

    // Start-up: the data folder, the settings and the list, and the automatic run when it is set.
    // False when the window must not show: another Orvella uses the data folder, or a close was
    // asked for while starting. Nothing is written then.
    bool load();
    void loadSettings();
    bool storeSetting(const QString &section, const QString &key, const QString &value, QString *error);

    void startRun();
    void setEditingEnabled(bool enabled);
    // File > Exit.
    void exitApplication();
    // Closes the window for the reason given. A run's end and a close with nobody there cancel open
    // menus and dialogs first; a close with nobody there never waits on a question or a message.
    void requestClose(CloseReason reason);
    // The process's exit status: not 0 when something could not be done with nobody there to tell.
    int exitStatus() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void applyLayout();
    void addFiles();
    void addFolder();
    void showUrlDialog();
    void storeOptions();
    void restoreOptions();
    void connectControls();
    void cancelRun();
    void startAutomaticRun();
    void showDelay(int value);
    void beginRun();
    void endRun(bool cancelled);
    int shownDelaySeconds() const;
    void popUp(QMenu *menu);
    // Takes the data folder for this window; false, after telling the user, when another has it.
    bool takeDataFolder();
    void dismissOpenWindows();
    // The closing sequence: the list in use, then the delay. False when the user chose to stay.
    bool runClosingSequence();
    void storeDelay();
    MessageBox &messages() { return m_messages; }

    AppState &m_state;
    RunTimings m_timings;
    // The desktop's own services, used for any the caller did not hand in.
    DesktopServices m_desktop{this};
    EntryOpener &m_opener;
    FileDialogs &m_dialogs;
    MessageChannel m_messages;
    LaunchListModel m_list;
    BatchRun m_run;
    SettingsFile m_settings;
    ListFileCommands m_files;
    QTimer m_exitTimer{this};
    Phase m_phase = Phase::Created;
    // The reason of the close asked for by requestClose, until its close event takes it.
    std::optional<CloseReason> m_requestedReason;
    // The reason of the close in progress; a signal during a question makes it unattended.
    CloseReason m_closeReason = CloseReason::User;
    std::unique_ptr<InstanceLock> m_instanceLock;
    std::unique_ptr<OptionsDialog> m_options;

    QLabel *m_entriesLabel = nullptr;
    LaunchListView *m_entryList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_removeAllButton = nullptr;
    QPushButton *m_moveUpButton = nullptr;
    QPushButton *m_moveDownButton = nullptr;
    QLabel *m_delayLabel = nullptr;
    QLineEdit *m_delayDisplay = nullptr;
    UpDownControl *m_delayStepper = nullptr;
    QLabel *m_delayUnitLabel = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QTimer m_autoRunTimer{this};

    QMenu *m_fileMenu = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_exitAction = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QAction *m_optionsAction = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_howToAction = nullptr;
    QAction *m_aboutAction = nullptr;
    // The Add commands show both in the list's menu, under Add, and in the Add button's menu.
    QAction *m_addFilesAction = nullptr;
    QAction *m_addFolderAction = nullptr;
    QAction *m_addUrlAction = nullptr;
    QMenu *m_listMenu = nullptr;
    QMenu *m_listAddMenu = nullptr;
    QAction *m_removeAction = nullptr;
    QAction *m_removeAllAction = nullptr;
    QAction *m_moveUpAction = nullptr;
    QAction *m_moveDownAction = nullptr;
    QMenu *m_addMenu = nullptr;
};
