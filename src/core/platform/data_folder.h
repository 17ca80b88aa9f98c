#pragma once

#include <QString>

// Locates the data folder "Orvella" below the platform's application-data folder and creates its
// last level when missing (a failure to create it is not reported). Falls back to "Orvella" at
// the root when the lookup gives nothing. The path ends with exactly one native separator.
QString locateDataFolder();

// The data folder's path below base, ending with one native separator; the root form when base
// is empty. Creates nothing.
QString dataFolderBelow(const QString &base);
