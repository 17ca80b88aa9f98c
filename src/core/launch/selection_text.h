#pragma once

#include <QString>
#include <QStringList>

// The add-files dialog answers with a selection text: the full path alone for one file, or the
// folder followed by a NUL before each file name for several.

// The number of files the selection text names; a text without NUL names one.
int countSelectedFiles(const QString &selection);
// The full path of the index-th file (from 1); an index outside 1..count gives the folder alone.
QString selectedFilePath(const QString &selection, int index);

// The selection text naming the files at these full paths, each kept whole: one path alone; several
// in one folder as that folder and their names; several in different folders below the root, as
// the root and their paths from it.
QString selectionTextFor(const QStringList &paths);
