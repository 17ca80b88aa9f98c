#pragma once

#include <QStringList>

class LaunchListModel;
class MessageBox;
class QWidget;

// Appends the entries in order. Entries the list cannot hold (a line break or a NUL in them) are
// left out and the user is told once which; when the list is full, the rest is not added and the
// user is told once; returns false then.
bool appendEntries(LaunchListModel &list, const QStringList &entries, MessageBox &messages, QWidget *owner);

// The text with its line breaks shown as U+21B5 and its NULs as "[NUL]", for a message box, which
// would break the line at a line break and end the text at a NUL. The symbol for NUL, U+2400, is in
// no common font: it would show as a box.
QString shownOnOneLine(QString text);

// How shownOnOneLine shows them, in words for a message: "a line break (shown as ...) or a NUL
// character (shown as ...)".
QString lineBreakOrNulAsShown();
