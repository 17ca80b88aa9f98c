/*
 * Turns the stored texts of the settings into the values a start uses. readsAs compares a stored
 * text with a value through the same rules, so SettingsFile::setValue can count a failed write as
 * done when the file already gives that value.
 */
#include "core/settings/stored_settings.h"

#include "core/settings/app_state.h"

#include <QRegularExpression>

namespace StoredSettings {

int optionFromText(const QString &text)
{
    return text == QLatin1String("0") ? 0 : 1;
}

int delayFromText(const QString &text)
{
    // Decimal digits with an optional sign and fraction; anything else is unusable.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    // A sign or a lone dot with no digits on either side is unusable and gives 0. Blanks around
    // the text are trimmed first, so " 7.9 " gives 7, because the fraction is ignored.
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0))
        return 0;
    QString whole = match.captured(2);
    // Leading zeros are stripped so that the length check below counts only significant digits:
    // "007" gives 7, while "000" strips to empty and gives 0.
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    // A minus sign gives 0 for any number, so "-5" gives 0.
    if (whole.isEmpty() || match.captured(1) == QLatin1String("-"))
        return 0;
    // Six or more significant digits already exceed kMaxDelay (18000), so they clamp here without
    // going through toInt.
    if (whole.size() > 5)
        return kMaxDelay;
    return qMin(whole.toInt(), kMaxDelay);
}

QString listFileFromText(const QString &text)
{
    return text.isEmpty() ? kUntitledMarker : text;
}

bool readsAs(const QString &key, const QString &storedText, const QString &value)
{
    if (key == kOpenListKey || key == kAutoCloseKey)
        return QString::number(optionFromText(storedText)) == value;
    if (key == kDelayKey)
        return QString::number(delayFromText(storedText)) == value;
    if (key == kFileKey)
        return listFileFromText(storedText) == value;
    return storedText == value;
}

} // namespace StoredSettings
