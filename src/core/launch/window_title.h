#pragma once

#include <QString>

// The part of path after its last native separator; empty when path holds none or ends with one.
QString fileNameOfPath(const QString &path);

// The window title of a list that has a file of its own (or of any text in currentListPath).
QString listWindowTitle(const QString &currentListPath);

// The window title of the default list.
QString defaultWindowTitle();
