/*
 * Start-up and shutdown of the main window. load takes the data folder, reads the settings and the
 * list, and moves m_phase through Starting to Open; requestClose and closeEvent move it on through
 * Closing to Ending, with m_requestedReason carrying a reason the program asked for into the close
 * event. An unattended reason stops waits on messages, and any non-User reason dismisses menus and
 * dialogs, so the close can go on without asking. The closing sequence settles the list, then
 * stores the delay; on success the run is aborted and the exit timer ends the process with
 * exitStatus.
 */
#include "ui/main_window.h"

#include "core/launch/window_title.h"
#include "core/platform/data_folder.h"
#include "core/platform/instance_lock.h"
#include "core/product.h"
#include "core/settings/stored_settings.h"
#include "ui/options_dialog.h"
#include "ui/up_down_control.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>

using namespace StoredSettings;

bool MainWindow::load()
{
    // A close asked for before load already set Ending, so the window never opens.
    if (m_phase == Phase::Ending)
        return false;
    // Set before any message can show, so a close during one takes requestClose's Starting branch
    // and ends the start-up.
    m_phase = Phase::Starting;
    // The path must be set before the lock is made on it.
    m_state.dataPath = locateDataFolder();
    if (!takeDataFolder())
        return false;
    loadSettings();
    // A signal while a start-up message showed: nothing has changed yet, so nothing is written.
    if (m_phase == Phase::Ending)
        return false;
    m_phase = Phase::Open;
    // Started only once the window is Open; startAutomaticRun then starts the run when the timer
    // fires.
    if (options().autoRunValue() == 1)
        m_autoRunTimer.start();
    return true;
}

bool MainWindow::takeDataFolder()
{
    m_instanceLock = std::make_unique<InstanceLock>(m_state.dataPath);
    // Any outcome but HeldElsewhere lets the start go on.
    if (m_instanceLock->take() != InstanceLock::Outcome::HeldElsewhere)
        return true;
    messages().show(QStringLiteral("%1 is already running with the data folder \"%2\". Only one at a time "
                                   "can use it, or each would overwrite the list and the settings of the "
                                   "other, so this one ends without changing anything.")
                        .arg(Product::kName, QDir::toNativeSeparators(m_state.dataPath)));
    return false;
}

void MainWindow::loadSettings()
{
    QString unreadable;
    // An unreadable file is told of but does not stop the start; restoreOptions then uses 0 for
    // both options.
    if (!m_settings.checkReadable(&unreadable))
        messages().show(QStringLiteral("The settings file \"%1\" cannot be read: %2.\n\n%3 starts without "
                                       "it: the list does not run by itself, nothing closes by itself after "
                                       "a run, the delay is 0 and the default list is in use. The file is "
                                       "left as it is.")
                            .arg(QDir::toNativeSeparators(m_settings.path()), unreadable, Product::kName));
    restoreOptions();
    m_delayStepper->setValue(delayFromText(m_settings.value(kDelaySection, kDelayKey)));
    // Taken back from the stepper, so the display shows the value the stepper keeps.
    m_delayDisplay->setText(QString::number(m_delayStepper->value()));
    m_state.currentListPath = listFileFromText(m_settings.value(kCurrentFileSection, kFileKey));
    // The marker means no list file was chosen: the default list is loaded and the title is the
    // default one.
    if (m_state.currentListPath == kUntitledMarker) {
        setWindowTitle(defaultWindowTitle());
        m_files.loadListFile(m_files.defaultListPath());
    } else {
        setWindowTitle(listWindowTitle(m_state.currentListPath));
        m_files.loadListFile(m_state.currentListPath);
    }
}

bool MainWindow::storeSetting(const QString &section, const QString &key, const QString &value,
                              QString *error)
{
    return m_settings.setValue(section, key, value, error);
}

void MainWindow::exitApplication()
{
    requestClose(CloseReason::User);
}

void MainWindow::requestClose(CloseReason reason)
{
    // Waits on messages stop before any window is dismissed, so nothing blocks the close.
    if (!isAttended(reason))
        m_messages.stopWaiting();
    if (reason != CloseReason::User)
        dismissOpenWindows();
    switch (m_phase) {
    case Phase::Created:
    case Phase::Starting:
        // Nothing has been changed yet, so nothing is saved; the window never opens.
        m_phase = Phase::Ending;
        // close() comes back through closeEvent, which accepts it in Ending.
        close();
        return;
    case Phase::Closing:
        // The close in progress waits on a question or a message, which has just been dismissed.
        if (!isAttended(reason))
            m_closeReason = reason;
        return;
    case Phase::Ending:
        return;
    case Phase::Open:
        break;
    }
    // Kept so that closeEvent can tell this close from one the window system sent.
    m_requestedReason = reason;
    close();
}

void MainWindow::dismissOpenWindows()
{
    // Closing one popup can make another the active popup, so this loops until none is left.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Each visible dialog is rejected, as if its user had cancelled it.
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
}

int MainWindow::exitStatus() const
{
    return m_messages.reportedFailure() ? 1 : 0;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close box and Alt+F4 come from the window system; a close that the program did not ask
    // for itself comes from the desktop session.
    const CloseReason reason = std::exchange(m_requestedReason, std::nullopt)
                                   .value_or(event->spontaneous() ? CloseReason::User : CloseReason::Session);
    switch (m_phase) {
    case Phase::Created:
    case Phase::Ending:
        // No closing sequence runs here; the run is stopped and the close goes through.
        m_run.abort();
        event->accept();
        return;
    case Phase::Starting:
    case Phase::Closing:
        // Here a close is not allowed to go through; requestClose ends the start-up or updates the
        // close in progress.
        requestClose(reason);
        event->ignore();
        return;
    case Phase::Open:
        break;
    }
    m_phase = Phase::Closing;
    m_closeReason = reason;
    if (!isAttended(reason))
        m_messages.stopWaiting();
    // A question over a run holds it; when the window closes, the run ends with it before the
    // hold is released, so nothing more is opened.
    RunHold hold(m_run);
    m_autoRunTimer.stop();
    bool closes = runClosingSequence();
    // A signal came while the user was asked: the close goes on without asking.
    if (!closes && !isAttended(m_closeReason))
        closes = runClosingSequence();
    if (!closes) {
        m_phase = Phase::Open;
        event->ignore();
        return;
    }
    m_phase = Phase::Ending;
    m_run.abort();
    // The process ends when this timer fires, not at once.
    m_exitTimer.start();
    event->accept();
}

bool MainWindow::runClosingSequence()
{
    const bool attended = isAttended(m_closeReason);
    // When mayDropList says no, the user chose to stay and nothing is stored.
    if (!m_files.mayDropList(attended ? ListFileCommands::DropReason::UserCloses
                                      : ListFileCommands::DropReason::ClosesUnattended))
        return false;
    // Stored only after the list is settled, so a close the user cancels writes no delay.
    storeDelay();
    return true;
}

void MainWindow::storeDelay()
{
    QString error;
    // Held-back settings fail without a message here too.
    if (!storeSetting(kDelaySection, kDelayKey, QString::number(m_delayStepper->value()), &error) &&
        !m_settings.isHeldBack())
        messages().show(QStringLiteral("The delay could not be stored, so the next start uses the one "
                                       "stored before: %1.")
                            .arg(error));
}
