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
class OptionsDialog;

// The main window: the launch list, its editing buttons, the delay and the run.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(AppState &state, MainWindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    LaunchListModel &launchList() { return m_list; }
    const BatchRun &run() const { return m_run; }
    // The holder of the two options, created hidden with both boxes clear on first use.
    OptionsDialog &options();

    // Start-up: the data folder, the settings and the list, and the automatic run when it is set.
    void load();
    void loadSettings();
    bool storeSetting(const QString &section, const QString &key, const QString &value);

    void startRun();
    void setEditingEnabled(bool enabled);
    // File > Exit: the user's own command, so unsaved changes may be asked about.
    void exitApplication();
    // Closes with nobody to ask: after a run, or at a termination signal. Open dialogs and menus
    // are cancelled first, and the closing goes on whatever a question on the screen was answered.
    void closeWithoutAsking();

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
    void scheduleExit();

    AppState &m_state;
    MainWindowServices m_services;
    LaunchListModel m_list;
    BatchRun m_run;
    SettingsFile m_settings;
    ListFileCommands m_files;
    QTimer m_exitTimer{this};
    bool m_loaded = false;
    bool m_closing = false;
    bool m_exitCommand = false;
    bool m_closingUnattended = false;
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
    QMenu *m_listMenu = nullptr;
    QMenu *m_listAddMenu = nullptr;
    QAction *m_listAddFilesAction = nullptr;
    QAction *m_listAddFolderAction = nullptr;
    QAction *m_listAddUrlAction = nullptr;
    QAction *m_removeAction = nullptr;
    QAction *m_removeAllAction = nullptr;
    QAction *m_moveUpAction = nullptr;
    QAction *m_moveDownAction = nullptr;
    QMenu *m_addMenu = nullptr;
    QAction *m_addFilesAction = nullptr;
    QAction *m_addFolderAction = nullptr;
    QAction *m_addUrlAction = nullptr;
};
