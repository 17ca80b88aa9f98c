#include "core/platform/text_codec.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

} // namespace

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(kUtf8ByteOrderMark.size()) : bytes;
}

TextEncoding textEncoding(QByteArrayView text)
{
    return text.isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Legacy;
}

QString decodeText(QByteArrayView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Legacy)
        return QString::fromLatin1(text);
    // The file's mark is gone by now; one here is text, which the decoder would otherwise drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(text);
}

QString decodeFileText(QByteArrayView bytes)
{
    const QByteArrayView text = withoutByteOrderMark(bytes);
    return decodeText(text, textEncoding(text));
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
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}
