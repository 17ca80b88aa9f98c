#pragma once

#include <QString>
#include <QStringView>

// The rule for what one line of a list file or of settings.ini can hold, and how text that breaks
// it is shown to the user.

// Whether text holds no line break (CR, LF) and no NUL, so that a line of a file keeps it whole.
bool fitsOnOneLine(QStringView text);

// The text with its line breaks shown as U+21B5 and its NULs as "[NUL]", for a message box, which
// would break the line at a line break and end the text at a NUL. The symbol for NUL, U+2400, is in
// no common font: it would show as a box.
QString shownOnOneLine(QString text);

// How shownOnOneLine shows them, in words for a message: "a line break (shown as ...) or a NUL
// character (shown as ...)".
QString lineBreakOrNulAsShown();
