#include "ui/main_window.h"

#include "core/launch/window_title.h"
#include "core/platform/data_folder.h"
#include "core/settings/stored_settings.h"
#include "ui/options_dialog.h"
#include "ui/up_down_control.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace StoredSettings;

void MainWindow::load()
{
    m_state.dataPath = locateDataFolder();
    loadSettings();
    m_loaded = true;
    if (options().autoRunValue() == 1)
        m_autoRunTimer.start();
}

void MainWindow::loadSettings()
{
    restoreOptions();
    m_delayStepper->setValue(delayFromText(m_settings.value(kDelaySection, kDelayKey)));
    m_delayDisplay->setText(QString::number(m_delayStepper->value()));
    m_state.currentListPath = listFileFromText(m_settings.value(kCurrentFileSection, kFileKey));
    if (m_state.currentListPath == kUntitledMarker) {
        setWindowTitle(defaultWindowTitle());
        m_files.loadListFile(m_files.defaultListPath(), this);
    } else {
        setWindowTitle(listWindowTitle(m_state.currentListPath));
        m_files.loadListFile(m_state.currentListPath, this);
    }
}

bool MainWindow::storeSetting(const QString &section, const QString &key, const QString &value)
{
    return m_settings.setValue(section, key, value);
}

void MainWindow::exitApplication()
{
    const QScopedValueRollback exitCommand(m_exitCommand, true);
    close();
}

void MainWindow::closeWithoutAsking()
{
    m_closingUnattended = true;
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A question over a run holds it; when the window closes, the run ends with it before the
    // hold is released, so nothing more is opened.
    RunHold hold(m_run);
    m_autoRunTimer.stop();
    // A second close request while the first is still saving must not save again.
    if (m_loaded && !m_closing) {
        storeSetting(kDelaySection, kDelayKey, QString::number(m_delayStepper->value()));
        // The close box and Alt+F4 come from the window system; every other close but File > Exit
        // is the program's own (a run's end, the desktop session ending, a signal).
        const bool userCloses = (event->spontaneous() || m_exitCommand) && !m_closingUnattended;
        const bool mayClose = m_files.mayDropList(userCloses ? ListFileCommands::DropReason::UserCloses
                                                             : ListFileCommands::DropReason::ClosesUnattended,
                                                  this);
        // A close without asking that came while a question was open overrides its answer.
        if (!mayClose && !m_closingUnattended) {
            event->ignore();
            return;
        }
        m_closing = true;
        scheduleExit();
    }
    m_run.abort();
    event->accept();
}

void MainWindow::scheduleExit()
{
    m_exitTimer.start();
}
