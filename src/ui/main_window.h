#pragma once

#include "core/launch/batch_run.h"
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file_commands.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "ui/main_window_services.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class LaunchListView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class UpDownControl;
class frmOptions;

// The main window: the launch list, its editing buttons, the delay and the run.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(AppState &state, MainWindowServices services, QWidget *parent = nullptr);
    ~frmMain() override;

    LaunchListModel &launchList() { return m_list; }
    const BatchRun &run() const { return m_run; }
    // The holder of the two options, created hidden with both boxes clear on first use.
    frmOptions &options();

    // Start-up: the data folder, the settings and the list, and the automatic run when it is set.
    void Load();
    void InitDataPath();
    void LoadSettings();
    bool SaveIni(const QString &section, const QString &key, const QString &value);

    void StartRun();
    void SetEditingEnabled(bool enabled);
    void ExitApplication();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void applyLayout();
    void AddFileEntries();
    void AddFolderEntry();
    void ShowURLDialog();
    void storeOptions();
    void restoreOptions();
    void connectControls();
    void onCancelClicked();
    void onTimer2Tick();
    void onDelayChanged(int value);
    void onRunFinished(bool cancelled);
    int shownDelaySeconds() const;
    void popUp(QMenu *menu);
    void ScheduleExit();

    AppState &m_state;
    MainWindowServices m_services;
    LaunchListModel m_list;
    BatchRun m_run;
    SettingsFile m_settings;
    ListFileCommands m_files;
    QTimer m_exitTimer{this};
    bool m_loaded = false;
    bool m_closing = false;
    std::unique_ptr<frmOptions> m_options;

    QLabel *lblFiles = nullptr;
    LaunchListView *List1 = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdRemoveAll = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QLabel *lblDelay = nullptr;
    QLineEdit *txtDelay = nullptr;
    UpDownControl *updownDelay = nullptr;
    QLabel *lblMs = nullptr;
    QPushButton *cmdOrvella = nullptr;
    QPushButton *cmdCancel = nullptr;
    QTimer Timer2{this};

    QMenu *mnuFile = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuSaveAs = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuTools = nullptr;
    QAction *mnuOptions = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuTutorials = nullptr;
    QAction *mnuAbout = nullptr;
    QMenu *mnuRight = nullptr;
    QMenu *mnuAdd = nullptr;
    QAction *mnuAddFile = nullptr;
    QAction *mnuAddFolder = nullptr;
    QAction *mnuAddURL = nullptr;
    QAction *mnuRemove = nullptr;
    QAction *mnuRemoveAll = nullptr;
    QAction *mnuMoveUp = nullptr;
    QAction *mnuMoveDown = nullptr;
    QMenu *mnuAddOptions = nullptr;
    QAction *mnuFileOption = nullptr;
    QAction *mnuFolder = nullptr;
    QAction *mnuURL = nullptr;
};
