#include "core/platform/text_codec.h"

#include <QStringDecoder>

#include <array>

namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView kUtf16BigEndianMark("\xFE\xFF");

// Windows-1252 for the bytes 0x80 to 0x9F; every other byte is the Latin-1 character of its number.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeUtf16(QByteArrayView line, QStringDecoder::Encoding encoding)
{
    // The file's mark is gone by now; one here is text, which the decoder would otherwise drop.
    QStringDecoder decoder(encoding,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(line.first(line.size() - line.size() % 2));
    // An odd byte at the end is no character either; it is not dropped, so the line stays a line.
    if (line.size() % 2)
        text += QChar::ReplacementCharacter;
    if (text.isValidUtf16())
        return text;
    // A lone half of a surrogate pair is no character and could not be written back as UTF-8.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

TextStart textStart(QByteArrayView firstBytes)
{
    if (firstBytes.startsWith(kUtf16LittleEndianMark))
        return {TextEncoding::Utf16LittleEndian, kUtf16LittleEndianMark.size()};
    if (firstBytes.startsWith(kUtf16BigEndianMark))
        return {TextEncoding::Utf16BigEndian, kUtf16BigEndianMark.size()};
    if (firstBytes.startsWith(kUtf8Mark))
        return {TextEncoding::PerLine, kUtf8Mark.size()};
    return {};
}

QString decodeLine(QByteArrayView line, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
        return decodeUtf16(line, QStringDecoder::Utf16LE);
    case TextEncoding::Utf16BigEndian:
        return decodeUtf16(line, QStringDecoder::Utf16BE);
    case TextEncoding::PerLine:
        break;
    }
    // One pass over valid UTF-8, the common case; a line the decoder finds fault with is read again.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    return utf8.hasError() ? decodeWindows1252(line) : text;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value <= 0x9F ? kWindows1252High[value - 0x80] : char16_t(value));
    }
    return text;
}

QByteArrayView byteOrderMarkFor(QByteArrayView firstLine)
{
    return textStart(firstLine).markSize > 0 ? kUtf8Mark : QByteArrayView();
}
