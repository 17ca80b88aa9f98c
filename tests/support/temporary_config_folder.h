#pragma once

#include <QFile>
#include <QTemporaryDir>

// Points the user's configuration folder at a temporary one for the rest of the test: Qt's file
// dialog writes its history and places there when it closes. Qt settles the folder when it first
// reads settings, so this is made before the first file dialog opens.
class TemporaryConfigFolder
{
public:
    TemporaryConfigFolder() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path())); }

private:
    QTemporaryDir m_folder;
};
