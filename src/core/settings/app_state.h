#pragma once

#include <QString>

// The process-wide values every part of the application shares.
struct AppState
{
    // The data folder, ending with the platform's separator; empty until the data folder is set up.
    QString dataPath;
    // The list file in use, or the marker "Untitled" while the list lives in the default list file.
    QString currentListPath;
};

inline const QString kUntitledMarker = QStringLiteral("Untitled");
