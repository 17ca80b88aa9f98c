/*
 * Checks text against the one-line rule and shows text that breaks it; shownOnOneLine and
 * lineBreakOrNulAsShown must name the same symbols.
 */
#include "core/platform/one_line_text.h"

#include <algorithm>

bool fitsOnOneLine(QStringView text)
{
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c == u'\r' || c == u'\n' || c.unicode() == 0; });
}

QString shownOnOneLine(QString text)
{
    // CR LF is replaced first, so a Windows line end shows as one arrow, not two.
    text.replace(QLatin1String("\r\n"), QStringLiteral("\u21b5"));
    text.replace(QLatin1Char('\r'), QChar(0x21b5));
    text.replace(QLatin1Char('\n'), QChar(0x21b5));
    text.replace(QChar::Null, QLatin1String("[NUL]"));
    return text;
}

QString lineBreakOrNulAsShown()
{
    return QStringLiteral("a line break (shown as \u21b5) or a NUL character (shown as [NUL])");
}
