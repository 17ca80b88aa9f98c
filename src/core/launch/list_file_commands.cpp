#include "core/launch/list_file_commands.h"

#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "core/launch/window_title.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/message_box.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "core/settings/stored_settings.h"

#include <QDir>

ListFileCommands::ListFileCommands(AppState &state, LaunchListModel &list, SettingsFile &settings,
                                   MessageBox &messages, TitleSetter setTitle)
    : m_state(state), m_list(list), m_settings(settings), m_messages(messages),
      m_setTitle(std::move(setTitle))
{
}

QString ListFileCommands::defaultListPath() const
{
    return m_state.dataPath + QStringLiteral("Untitled.orvl");
}

void ListFileCommands::loadListFile(const QString &path, QWidget *owner)
{
    const ListFileContents contents = readListFile(path);
    m_list.replaceAll(contents.entries);
    if (contents.truncated)
        m_messages.show(owner,
                        QStringLiteral("The list file \"%1\" holds more than %2 entries. Only the first %2 "
                                       "were loaded, and only they are kept when this list is saved.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(LaunchListModel::kMaxEntries));
    if (contents.tooLarge)
        m_messages.show(owner,
                        QStringLiteral("The list file \"%1\" is larger than %2 MB. Only the %3 entries "
                                       "in its first %2 MB were loaded, and only they are kept "
                                       "when this list is saved.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(kMaxListFileBytes / (1024 * 1024))
                            .arg(contents.entries.size()));
}

bool ListFileCommands::saveListFile(const QString &path, QWidget *owner)
{
    QString error;
    if (!writeListFile(path, m_list.entries(), &error) ||
        !m_settings.setValue(StoredSettings::kCurrentFileSection, StoredSettings::kFileKey,
                             m_state.currentListPath, &error)) {
        tellSaveFailed(path, error, owner);
        return false;
    }
    m_setTitle(listWindowTitle(m_state.currentListPath));
    return true;
}

bool ListFileCommands::saveDefaultList(QWidget *owner)
{
    if (m_state.currentListPath != kUntitledMarker)
        return true;
    return saveListFile(defaultListPath(), owner);
}

void ListFileCommands::openList(FileDialogs &dialogs, QWidget *owner)
{
    const QString chosen = dialogs.openListFile(owner);
    if (chosen.isEmpty())
        return;
    m_state.currentListPath = chosen;
    m_setTitle(listWindowTitle(chosen));
    loadListFile(chosen, owner);
    m_settings.setValue(StoredSettings::kCurrentFileSection, StoredSettings::kFileKey, chosen);
}

void ListFileCommands::save(FileDialogs &dialogs, QWidget *owner)
{
    if (m_state.currentListPath != kUntitledMarker) {
        saveListFile(m_state.currentListPath, owner);
        return;
    }
    saveUnderChosenName(dialogs, owner);
}

void ListFileCommands::saveAs(FileDialogs &dialogs, QWidget *owner)
{
    if (m_list.isEmpty()) {
        m_messages.show(owner, QStringLiteral("Please add File / Folder / URL before you proceed!"));
        return;
    }
    saveUnderChosenName(dialogs, owner);
}

void ListFileCommands::saveUnderChosenName(FileDialogs &dialogs, QWidget *owner)
{
    const QString chosen = dialogs.saveListFile(owner);
    if (chosen.isEmpty())
        return;
    static const QString extension = QStringLiteral(".orvl");
    const QString path = chosen.endsWith(extension) ? chosen : chosen + extension;
    const QString previous = std::exchange(m_state.currentListPath, path);
    if (!saveListFile(path, owner))
        m_state.currentListPath = previous;
}

void ListFileCommands::tellSaveFailed(const QString &path, const QString &reason, QWidget *owner)
{
    m_messages.show(owner, QStringLiteral("The list could not be saved to \"%1\": %2")
                               .arg(QDir::toNativeSeparators(path), reason));
}
