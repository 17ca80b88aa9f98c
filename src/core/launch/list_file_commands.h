#pragma once

#include <QString>
#include <functional>

class FileDialogs;
class LaunchListModel;
class MessageBox;
class SettingsFile;
class QWidget;
struct AppState;

// Reading and writing the launch list's files, and the File menu's Open, Save and Save As.
// Every save that works sets the window title and stores the list file in use; a save that fails
// tells the user and changes neither.
class ListFileCommands
{
public:
    using TitleSetter = std::function<void(const QString &title)>;

    ListFileCommands(AppState &state, LaunchListModel &list, SettingsFile &settings, MessageBox &messages,
                     TitleSetter setTitle);

    // Replaces the list with the file's entries; a file that cannot be read leaves it empty.
    void loadListFile(const QString &path, QWidget *owner);
    // Writes the list to path, then shows and stores currentListPath as the list file in use.
    bool saveListFile(const QString &path, QWidget *owner);
    // At close: writes the default list file while the list in use is the default list.
    bool saveDefaultList(QWidget *owner);
    QString defaultListPath() const;

    void openList(FileDialogs &dialogs, QWidget *owner);
    void save(FileDialogs &dialogs, QWidget *owner);
    void saveAs(FileDialogs &dialogs, QWidget *owner);

private:
    void saveUnderChosenName(FileDialogs &dialogs, QWidget *owner);
    void tellSaveFailed(const QString &path, const QString &reason, QWidget *owner);

    AppState &m_state;
    LaunchListModel &m_list;
    SettingsFile &m_settings;
    MessageBox &m_messages;
    TitleSetter m_setTitle;
};
