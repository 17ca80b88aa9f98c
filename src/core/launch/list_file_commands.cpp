#include "core/launch/list_file_commands.h"

#include "core/launch/append_entries.h"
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
    m_list.markUnmodified();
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
    if (!writeList(path, &error, owner)) {
        tellSaveFailed(path, error, owner);
        return false;
    }
    m_setTitle(listWindowTitle(m_state.currentListPath));
    return true;
}

bool ListFileCommands::writeList(const QString &path, QString *error, QWidget *owner)
{
    if (!writeListFile(path, m_list.entries(), error))
        return false;
    m_list.markUnmodified();
    QString settingsError;
    if (!m_settings.setValue(StoredSettings::kCurrentFileSection, StoredSettings::kFileKey,
                             m_state.currentListPath, &settingsError))
        m_messages.show(owner, QStringLiteral("The list was saved to \"%1\", but %2. The next start may "
                                              "therefore open another list.")
                                   .arg(QDir::toNativeSeparators(path), settingsError));
    return true;
}

bool ListFileCommands::mayDropList(DropReason reason, QWidget *owner)
{
    if (m_state.currentListPath == kUntitledMarker)
        return mayDropDefaultList(reason, owner);
    return mayDropNamedList(reason, owner);
}

bool ListFileCommands::mayDropDefaultList(DropReason reason, QWidget *owner)
{
    const QString path = defaultListPath();
    QString error;
    if (writeList(path, &error, owner))
        return true;
    if (reason == DropReason::ClosesUnattended || !m_list.isModified()) {
        tellSaveFailed(path, error, owner);
        return true;
    }
    const bool closing = reason == DropReason::UserCloses;
    const QString text =
        QStringLiteral("The list could not be saved to \"%1\": %2\n\n%3")
            .arg(QDir::toNativeSeparators(path), error,
                 closing ? QStringLiteral(
                               "If you close now, the changes to the list are lost. Stay to keep the window "
                               "open, so you can save the list elsewhere with Save As.")
                         : QStringLiteral("If you open another list now, the changes to this one are lost."));
    const QList<MessageBox::Choice> choices{
        {MessageBox::Answer::Cancel, closing ? QStringLiteral("Stay") : QStringLiteral("Cancel")},
        {MessageBox::Answer::Discard,
         closing ? QStringLiteral("Close Anyway") : QStringLiteral("Open Anyway")}};
    return m_messages.ask(owner, text, choices) == MessageBox::Answer::Discard;
}

bool ListFileCommands::mayDropNamedList(DropReason reason, QWidget *owner)
{
    if (reason == DropReason::ClosesUnattended || !m_list.isModified())
        return true;
    const QString text =
        QStringLiteral("The list \"%1\" has changes that are not saved. Save them before %2?")
            .arg(QDir::toNativeSeparators(m_state.currentListPath),
                 reason == DropReason::UserCloses ? QStringLiteral("closing")
                                                  : QStringLiteral("opening another list"));
    switch (m_messages.ask(owner, text,
                           {{MessageBox::Answer::Save, QStringLiteral("Save")},
                            {MessageBox::Answer::Discard, QStringLiteral("Discard")},
                            {MessageBox::Answer::Cancel, QStringLiteral("Cancel")}})) {
    case MessageBox::Answer::Save:
        return saveListFile(m_state.currentListPath, owner);
    case MessageBox::Answer::Discard:
        return true;
    case MessageBox::Answer::Cancel:
        break;
    }
    return false;
}

void ListFileCommands::openList(FileDialogs &dialogs, QWidget *owner)
{
    if (!mayDropList(DropReason::OpensAnother, owner))
        return;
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
    // The list file in use is remembered on one line of the settings file, which a line break would cut.
    if (!LaunchListModel::canHold(path)) {
        tellSaveFailed(path, QStringLiteral("the name of a list file cannot hold a line break"), owner);
        return;
    }
    const QString previous = std::exchange(m_state.currentListPath, path);
    if (!saveListFile(path, owner))
        m_state.currentListPath = previous;
}

void ListFileCommands::tellSaveFailed(const QString &path, const QString &reason, QWidget *owner)
{
    m_messages.show(owner, QStringLiteral("The list could not be saved to \"%1\": %2")
                               .arg(shownOnOneLine(QDir::toNativeSeparators(path)), reason));
}
