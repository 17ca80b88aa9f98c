#pragma once

#include <QString>
#include <functional>
#include <optional>

class FileDialogs;
class LaunchListModel;
class MessageBox;
class SettingsFile;
struct AppState;

// Reading and writing the launch list's files, and the File menu's Open, Save and Save As.
// Every save that works stores the list file in use and marks the list unmodified (Save and
// Save As also show the file in the window title); a save that fails tells the user and changes
// none of these. A file that could not be read whole is never written over with what was read of
// it unless the user, told so, chooses to.
class ListFileCommands
{
public:
    using TitleSetter = std::function<void(const QString &title)>;
    // Why the list in use is about to be dropped.
    enum class DropReason { UserCloses, ClosesUnattended, OpensAnother };

    ListFileCommands(AppState &state, LaunchListModel &list, SettingsFile &settings, MessageBox &messages,
                     TitleSetter setTitle);

    // Replaces the list with the file's entries. A missing file gives an empty list; a file that
    // cannot be read whole is told, and the list holds what was read of it.
    void loadListFile(const QString &path);
    // Writes the list to path, then shows and stores currentListPath as the list file in use.
    bool saveListFile(const QString &path);
    // Whether the list in use may be dropped now. The default list is written first, at every
    // close and when another list is opened over its changes; when that fails while it holds
    // changes, the user chooses between going on without them and staying. A named list's changes
    // are saved, discarded or kept as the user answers. An unattended close asks nothing: it tells
    // what was not saved and goes on.
    bool mayDropList(DropReason reason);
    QString defaultListPath() const;

    void openList(FileDialogs &dialogs);
    void save(FileDialogs &dialogs);
    void saveAs(FileDialogs &dialogs);

private:
    // A list file whose entries were not all loaded, and why.
    struct PartlyRead
    {
        QString path;
        QString why;
    };

    // Writes the list to path; false, with the reason, when the list file could not be written. Once
    // it is, the list file in use is stored, and a failure there is told on its own.
    bool writeList(const QString &path, QString *error);
    bool mayDropDefaultList(DropReason reason);
    bool mayDropNamedList(DropReason reason);
    // After the default list could not be written: whether it may be dropped all the same.
    bool mayDropUnsavedDefaultList(DropReason reason, const QString &error);
    // Whether the user lets a write replace the file at path, which was not read whole.
    bool mayWriteOver(const QString &path);
    bool isPartlyRead(const QString &path) const;
    QString partlyReadNote() const;
    void saveUnderChosenName(FileDialogs &dialogs);
    void tellSaveFailed(const QString &path, const QString &reason);
    void tellLoadIncomplete(const QString &path, const QString &what);

    AppState &m_state;
    LaunchListModel &m_list;
    SettingsFile &m_settings;
    MessageBox &m_messages;
    TitleSetter m_setTitle;
    std::optional<PartlyRead> m_partlyRead;
};
