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

void frmMain::Load()
{
    InitDataPath();
    LoadSettings();
    m_loaded = true;
    if (options().openListValue() == 1)
        Timer2.start();
}

void frmMain::InitDataPath()
{
    m_state.dataPath = ::InitDataPath();
}

void frmMain::LoadSettings()
{
    restoreOptions();
    updownDelay->setValue(delayFromText(m_settings.ReadIni(kDelaySection, kDelayKey)));
    txtDelay->setText(QString::number(updownDelay->value()));
    m_state.currentListPath = listFileFromText(m_settings.ReadIni(kCurrentFileSection, kFileKey));
    if (m_state.currentListPath == kUntitledMarker) {
        setWindowTitle(defaultWindowTitle());
        m_files.LoadListFile(m_files.defaultListPath(), this);
    } else {
        setWindowTitle(listWindowTitle(m_state.currentListPath));
        m_files.LoadListFile(m_state.currentListPath, this);
    }
}

bool frmMain::SaveIni(const QString &section, const QString &key, const QString &value)
{
    return m_settings.SaveIni(section, key, value);
}

void frmMain::ExitApplication()
{
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // A run ends with its window: nothing more is opened.
    m_run.abort();
    Timer2.stop();
    // A second close request while the first is still saving must not save again.
    if (m_loaded && !m_closing) {
        m_closing = true;
        m_files.SaveDefaultList(this);
        SaveIni(kDelaySection, kDelayKey, QString::number(updownDelay->value()));
        ScheduleExit();
    }
    event->accept();
}

void frmMain::ScheduleExit()
{
    m_exitTimer.start();
}
