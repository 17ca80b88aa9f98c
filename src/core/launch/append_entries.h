#pragma once

#include <QStringList>

class LaunchListModel;
class MessageBox;

// Appends the entries in order. Entries the list cannot hold (a line break or a NUL in them) are
// left out and the user is told once which; when the list is full, the rest is not added and the
// user is told once; returns false then.
bool appendEntries(LaunchListModel &list, const QStringList &entries, MessageBox &messages);
