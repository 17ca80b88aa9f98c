#pragma once

#include <QString>

// The add-files dialog answers with a selection text: the full path alone for one file, or the
// folder followed by a NUL before each file name for several.

// The number of files the selection text names; a text without NUL names one.
int countSelectedFiles(const QString &selection);
// The full path of the index-th file (from 1); an index outside 1..count gives the folder alone.
QString selectedFilePath(const QString &selection, int index);
