/*
 * Decodes file bytes as UTF-8, falling back to Latin-1, and splits text into lines.
 * byteOrderMarkFor pairs with decodeFileText: a text that starts with U+FEFF gets a mark written
 * in front of it. On reading, that mark is skipped and the U+FEFF stays as text.
 */
#include "platform/text_codec.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

} // namespace

QString decodeFileText(const QByteArray &bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith(kUtf8ByteOrderMark))
        data = data.sliced(kUtf8ByteOrderMark.size());
    // The mark was skipped above; a second one is text, so the decoder must not skip it too.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(data);
    // The fallback decodes the bytes after any skipped mark, so a file with a mark followed by
    // invalid UTF-8 loses the mark. Latin-1 maps every byte to one character and cannot fail.
    if (utf8.hasError())
        return QString::fromLatin1(data);
    return text;
}

QByteArrayView byteOrderMarkFor(const QString &text)
{
    return text.startsWith(QChar(0xFEFF)) ? kUtf8ByteOrderMark : QByteArrayView();
}

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        // CR LF counts as a single line end, so "a\r\nb" gives "a" and "b", while "a\r\rb" gives
        // "a", "" and "b".
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A trailing piece without a line end is still a line. "a\n" gives only "a", and empty text
    // gives no lines.
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}
