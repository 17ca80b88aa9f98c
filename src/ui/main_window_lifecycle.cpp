#include "ui/main_window.h"

#include "core/launch/window_title.h"
#include "core/platform/data_folder.h"
#include "core/settings/stored_settings.h"
#include "ui/options_dialog.h"
#include "ui/up_down_control.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>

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
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A run ends with its window: nothing more is opened.
    m_run.abort();
    m_autoRunTimer.stop();
    // A second close request while the first is still saving must not save again.
    if (m_loaded && !m_closing) {
        m_closing = true;
        m_files.saveDefaultList(this);
        storeSetting(kDelaySection, kDelayKey, QString::number(m_delayStepper->value()));
        scheduleExit();
    }
    event->accept();
}

void MainWindow::scheduleExit()
{
    m_exitTimer.start();
}
