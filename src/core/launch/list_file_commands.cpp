/*
 * Connects the launch list model to list files on disk and to the File menu's commands. Loading
 * replaces the model's entries and marks them unmodified. When a file was not read whole, its path
 * and the reason go into m_partlyRead, and any later write to that same path first asks the user.
 * Saves go through writeList, which marks the list unmodified, clears m_partlyRead for that path
 * and stores m_state.currentListPath in the settings file, so callers set currentListPath before
 * saving. Before another list is opened or the window closes, mayDropList decides whether the list
 * in use may go.
 */
#include "core/launch/list_file_commands.h"

#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "core/launch/window_title.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/message_box.h"
#include "core/platform/one_line_text.h"
#include "core/product.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "core/settings/stored_settings.h"

#include <QDir>

namespace {

QString shownPath(const QString &path)
{
    return shownOnOneLine(QDir::toNativeSeparators(path));
}

} // namespace

ListFileCommands::ListFileCommands(AppState &state, LaunchListModel &list, SettingsFile &settings,
                                   MessageBox &messages, TitleSetter setTitle)
    : m_state(state), m_list(list), m_settings(settings), m_messages(messages),
      m_setTitle(std::move(setTitle))
{
}

QString ListFileCommands::defaultListPath() const
{
    return m_state.dataPath + QStringLiteral("Untitled") + Product::kListExtension;
}

void ListFileCommands::loadListFile(const QString &path)
{
    using Outcome = ListFileContents::Outcome;
    // The entries are replaced whatever the outcome, so on any failure the list holds what was
    // read, or nothing.
    const ListFileContents contents = readListFile(path);
    m_list.replaceAll(contents.entries);
    // Marking right after the replace makes the entries just read the baseline that isModified
    // compares with.
    m_list.markUnmodified();
    // Cleared before the outcome is looked at, so only this file's outcome is remembered.
    m_partlyRead.reset();
    // With the 64 MB limit of list files this gives 64.
    const int maxMegabytes = int(kMaxListFileBytes / (1024 * 1024));
    switch (contents.outcome) {
    case Outcome::Whole:
    case Outcome::Missing:
    // Nothing there can be lost, and a save to it fails and says why.
    case Outcome::NotAFile:
        return;
    case Outcome::Unreadable:
        // The path is remembered even though nothing was read, so a later save over this file asks
        // first.
        m_partlyRead = PartlyRead{path, contents.error};
        tellLoadIncomplete(
            path, QStringLiteral("cannot be read: %1. The list is empty for now.").arg(contents.error));
        return;
    case Outcome::FailedPartWay:
        m_partlyRead = PartlyRead{path, contents.error};
        tellLoadIncomplete(path,
                           QStringLiteral("could not be read whole: %1. The list shows the %2 entries read "
                                          "before that.")
                               .arg(contents.error)
                               .arg(contents.entries.size()));
        return;
    case Outcome::TooManyEntries:
        m_partlyRead = PartlyRead{
            path, QStringLiteral("it holds more than %1 entries").arg(LaunchListModel::kMaxEntries)};
        tellLoadIncomplete(path, QStringLiteral("holds more than %1 entries. Only the first %1 were loaded.")
                                     .arg(LaunchListModel::kMaxEntries));
        return;
    case Outcome::TooLarge:
        m_partlyRead = PartlyRead{path, QStringLiteral("it is larger than %1 MB").arg(maxMegabytes)};
        tellLoadIncomplete(path,
                           QStringLiteral("is larger than %1 MB. Only the %2 entries in its first %1 MB "
                                          "were loaded.")
                               .arg(maxMegabytes)
                               .arg(contents.entries.size()));
        return;
    }
}

void ListFileCommands::tellLoadIncomplete(const QString &path, const QString &what)
{
    m_messages.show(QStringLiteral("The list file \"%1\" %2\n\nSo that nothing of it is lost, the file is "
                                   "saved over only when you confirm it.")
                        .arg(shownPath(path), what));
}

bool ListFileCommands::isPartlyRead(const QString &path) const
{
    // The path must match exactly as a string; a save to any other path is not held back.
    return m_partlyRead && m_partlyRead->path == path;
}

QString ListFileCommands::partlyReadNote() const
{
    // Called only after isPartlyRead has held, so m_partlyRead holds a value here.
    return QStringLiteral("The list file \"%1\" could not be read whole when it was loaded (%2), so saving "
                          "replaces all it holds with the %3 entries in the list.")
        .arg(shownPath(m_partlyRead->path), m_partlyRead->why)
        .arg(m_list.count());
}

bool ListFileCommands::mayWriteOver(const QString &path)
{
    if (!isPartlyRead(path))
        return true;
    // Any answer other than Replace, Cancel included, refuses the write.
    return m_messages.ask(partlyReadNote() + QStringLiteral("\n\nReplace it?"),
                          {{MessageBox::Answer::Cancel, QStringLiteral("Cancel")},
                           {MessageBox::Answer::Save, QStringLiteral("Replace")}}) ==
           MessageBox::Answer::Save;
}

bool ListFileCommands::saveListFile(const QString &path)
{
    if (!mayWriteOver(path))
        return false;
    QString error;
    if (!writeList(path, &error)) {
        tellSaveFailed(path, error);
        return false;
    }
    // The title follows currentListPath, which saveUnderChosenName sets to the new path before
    // calling in.
    m_setTitle(listWindowTitle(m_state.currentListPath));
    return true;
}

bool ListFileCommands::writeList(const QString &path, QString *error)
{
    if (!writeListFile(path, m_list.entries(), error))
        return false;
    // The file now holds exactly the list, so the list is unmodified and a later write to this
    // path needs no confirmation.
    m_list.markUnmodified();
    if (isPartlyRead(path))
        m_partlyRead.reset();
    QString settingsError;
    // Stores currentListPath, not path, so for the default list the untitled marker is stored. A
    // settings failure is told but the save still counts; nothing is told while the settings file
    // is held back.
    if (!m_settings.setValue(StoredSettings::kCurrentFileSection, StoredSettings::kFileKey,
                             m_state.currentListPath, &settingsError) &&
        !m_settings.isHeldBack())
        m_messages.show(QStringLiteral("The list was saved to \"%1\", but %2. The next start may "
                                       "therefore open another list.")
                            .arg(shownPath(path), settingsError));
    return true;
}

bool ListFileCommands::mayDropList(DropReason reason)
{
    if (m_state.currentListPath == kUntitledMarker)
        return mayDropDefaultList(reason);
    return mayDropNamedList(reason);
}

bool ListFileCommands::mayDropDefaultList(DropReason reason)
{
    const QString path = defaultListPath();
    // Only the default list's own file can be partly read here.
    if (isPartlyRead(path)) {
        // The file holds all the list does, and more.
        if (!m_list.isModified())
            return true;
        // Nobody is there to confirm, so the default file is left as it is and the changes are
        // dropped.
        if (reason == DropReason::ClosesUnattended) {
            m_messages.show(QStringLiteral("The changes to the list were not saved: the list file \"%1\" "
                                           "could not be read whole when it was loaded (%2), and it is "
                                           "saved over only when you confirm it.")
                                .arg(shownPath(path), m_partlyRead->why));
            return true;
        }
        const bool closing = reason == DropReason::UserCloses;
        const QString text =
            partlyReadNote() +
            (closing ? QStringLiteral("\n\nIf you close without saving, the changes to the list are lost.")
                     : QStringLiteral("\n\nIf you open another list without saving, the changes to this one "
                                      "are lost."));
        switch (m_messages.ask(
            text, {{MessageBox::Answer::Cancel, closing ? QStringLiteral("Stay") : QStringLiteral("Cancel")},
                   {MessageBox::Answer::Discard,
                    closing ? QStringLiteral("Close Without Saving") : QStringLiteral("Open Without Saving")},
                   {MessageBox::Answer::Save, QStringLiteral("Replace")}})) {
        // Replace goes on to the write below, past the check for changes.
        case MessageBox::Answer::Save:
            break;
        case MessageBox::Answer::Discard:
            return true;
        case MessageBox::Answer::Cancel:
            return false;
        }
    }
    // Only the close writes the default list at every turn; another list opened needs its changes.
    if (reason == DropReason::OpensAnother && !m_list.isModified())
        return true;
    QString error;
    if (writeList(path, &error))
        return true;
    // The write failed; whether the list may still go depends on the reason and on whether it
    // holds changes.
    return mayDropUnsavedDefaultList(reason, error);
}

bool ListFileCommands::mayDropUnsavedDefaultList(DropReason reason, const QString &error)
{
    const QString path = defaultListPath();
    // An unattended close cannot ask, and an unmodified list loses nothing, so both only tell the
    // failure and let the list go.
    if (reason == DropReason::ClosesUnattended || !m_list.isModified()) {
        tellSaveFailed(path, error);
        return true;
    }
    const bool closing = reason == DropReason::UserCloses;
    const QString text =
        QStringLiteral("The list could not be saved to \"%1\": %2\n\n%3")
            .arg(shownPath(path), error,
                 closing ? QStringLiteral(
                               "If you close now, the changes to the list are lost. Stay to keep the window "
                               "open, so you can save the list elsewhere with Save As.")
                         : QStringLiteral("If you open another list now, the changes to this one are lost."));
    const QList<MessageBox::Choice> choices{
        {MessageBox::Answer::Cancel, closing ? QStringLiteral("Stay") : QStringLiteral("Cancel")},
        {MessageBox::Answer::Discard,
         closing ? QStringLiteral("Close Anyway") : QStringLiteral("Open Anyway")}};
    // Only the Close Anyway or Open Anyway answer lets the list go; Stay or Cancel keeps it.
    return m_messages.ask(text, choices) == MessageBox::Answer::Discard;
}

bool ListFileCommands::mayDropNamedList(DropReason reason)
{
    if (!m_list.isModified())
        return true;
    if (reason == DropReason::ClosesUnattended) {
        // A named list is written only when the user says so, and nobody is there to say it.
        m_messages.show(QStringLiteral("The list \"%1\" had changes that were not saved; they are lost.")
                            .arg(shownPath(m_state.currentListPath)));
        return true;
    }
    const QString text =
        QStringLiteral("The list \"%1\" has changes that are not saved. Save them before %2?")
            .arg(shownPath(m_state.currentListPath), reason == DropReason::UserCloses
                                                         ? QStringLiteral("closing")
                                                         : QStringLiteral("opening another list"));
    switch (m_messages.ask(text, {{MessageBox::Answer::Save, QStringLiteral("Save")},
                                  {MessageBox::Answer::Discard, QStringLiteral("Discard")},
                                  {MessageBox::Answer::Cancel, QStringLiteral("Cancel")}})) {
    case MessageBox::Answer::Save:
        // A save that mayWriteOver refuses, or that fails, returns false and keeps the list open.
        return saveListFile(m_state.currentListPath);
    case MessageBox::Answer::Discard:
        return true;
    case MessageBox::Answer::Cancel:
        break;
    }
    return false;
}

void ListFileCommands::openList(FileDialogs &dialogs)
{
    // Nothing is written or asked before a file is chosen: Open, then Cancel, changes nothing.
    const QString chosen = dialogs.openListFile();
    // When the list in use may not be dropped, nothing changes: the path, the title and the list
    // stay as they were.
    if (chosen.isEmpty() || !mayDropList(DropReason::OpensAnother))
        return;
    // The path is set before loading, so the title and the stored setting name the chosen file
    // even when it could not be read whole.
    m_state.currentListPath = chosen;
    m_setTitle(listWindowTitle(chosen));
    loadListFile(chosen);
    QString settingsError;
    if (!m_settings.setValue(StoredSettings::kCurrentFileSection, StoredSettings::kFileKey, chosen,
                             &settingsError) &&
        !m_settings.isHeldBack())
        m_messages.show(QStringLiteral("The list \"%1\" was opened, but %2. The next start may "
                                       "therefore open another list.")
                            .arg(shownPath(chosen), settingsError));
}

void ListFileCommands::save(FileDialogs &dialogs)
{
    // A named list is saved in place; only the untitled list asks for a name.
    if (m_state.currentListPath != kUntitledMarker) {
        saveListFile(m_state.currentListPath);
        return;
    }
    saveUnderChosenName(dialogs);
}

void ListFileCommands::saveAs(FileDialogs &dialogs)
{
    // Save As refuses an empty list, though a plain Save of a named list writes one.
    if (m_list.isEmpty()) {
        m_messages.show(QStringLiteral("Please add File / Folder / URL before you proceed!"));
        return;
    }
    saveUnderChosenName(dialogs);
}

void ListFileCommands::saveUnderChosenName(FileDialogs &dialogs)
{
    const QString chosen = dialogs.saveListFile();
    if (chosen.isEmpty())
        return;
    // The extension is appended when the name does not already end with it; endsWith compares
    // case-sensitively here.
    const QString path = chosen.endsWith(Product::kListExtension) ? chosen : chosen + Product::kListExtension;
    // The list file in use is remembered on one line of the settings file, which a line break would cut.
    if (!fitsOnOneLine(path)) {
        tellSaveFailed(path, QStringLiteral("the name of a list file cannot hold a line break"));
        return;
    }
    // The new path goes in first because saveListFile and writeList read currentListPath. It is
    // put back when the save is refused or fails, so a failed Save As changes nothing.
    const QString previous = std::exchange(m_state.currentListPath, path);
    if (!saveListFile(path))
        m_state.currentListPath = previous;
}

void ListFileCommands::tellSaveFailed(const QString &path, const QString &reason)
{
    m_messages.show(QStringLiteral("The list could not be saved to \"%1\": %2").arg(shownPath(path), reason));
}
