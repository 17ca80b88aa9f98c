#pragma once

#include <QString>

// Where the settings live in "settings.ini" and what their stored texts mean.
namespace StoredSettings {

inline const QString kOptionsSection = QStringLiteral("Options");
inline const QString kOpenListKey = QStringLiteral("chkOpenList");
inline const QString kAutoCloseKey = QStringLiteral("chkAutoClose");
inline const QString kDelaySection = QStringLiteral("Delay");
inline const QString kDelayKey = QStringLiteral("updownDelay");
inline const QString kCurrentFileSection = QStringLiteral("CurrentFile");
inline const QString kFileKey = QStringLiteral("File");

constexpr int kMaxDelay = 18000;

// A check box value from its stored text: exactly "0" unticks (0); anything else, empty included, ticks (1).
int optionFromText(const QString &text);

// The delay in whole seconds from its stored text: a number is cut to its whole part and clamped
// into 0..kMaxDelay; empty or unusable text gives 0.
int delayFromText(const QString &text);

// The list file in use from its stored text: empty text gives the marker "Untitled".
QString listFileFromText(const QString &text);

// Whether the stored text of key gives value as a start reads it (an empty delay and "0" both
// give 0), so that a file holding it needs no write.
bool readsAs(const QString &key, const QString &storedText, const QString &value);

} // namespace StoredSettings
