#pragma once

class FileDialogs;
class LaunchListModel;
class MessageBox;

// Appends the files chosen in the add-files dialog, in the dialog's order; names that are not
// files are skipped, and names the list cannot hold are left out and the user told once.
void addChosenFiles(FileDialogs &dialogs, LaunchListModel &list, MessageBox &messages);
// Appends the folder chosen in the folder picker exactly as the picker returns it; a name the
// list cannot hold is refused with a message.
void addChosenFolder(FileDialogs &dialogs, LaunchListModel &list, MessageBox &messages);
