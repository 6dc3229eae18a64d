#include "tracklist/tags/Id3v2Tag.h"

#include <algorithm>
#include <cstring>

#include <QStringList>

#include "platform/text/Codec.h"
#include "tracklist/tags/Mp3Tag.h"

namespace {

constexpr std::int64_t kHeaderSize = 10;
// A tag unsynchronised as a whole (2.2, 2.3) can only be read by reading all of it: up to this much
// is read, and frames beyond it are not.
constexpr std::int64_t kLargestWholeTag = 16 * 1024 * 1024;
// So much of a text frame is read; a longer one is cut there.
constexpr std::int64_t kLargestTextFrame = 64 * 1024;

unsigned char byteAt(const QByteArray& bytes, qsizetype i)
{
    return static_cast<unsigned char>(bytes[i]);
}

// Four bytes of seven bits each; nothing when a byte has its top bit set.
std::optional<std::int64_t> syncsafe(const QByteArray& bytes, qsizetype at)
{
    std::int64_t value = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        if (byteAt(bytes, i) & 0x80)
            return std::nullopt;
        value = (value << 7) | byteAt(bytes, i);
    }
    return value;
}

std::int64_t bigEndian(const QByteArray& bytes, qsizetype at, int count)
{
    std::int64_t value = 0;
    for (qsizetype i = at; i < at + count; ++i)
        value = (value << 8) | byteAt(bytes, i);
    return value;
}

// Undoes the unsynchronisation scheme: every 0xFF 0x00 was 0xFF.
QByteArray resynchronised(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out.append(bytes[i]);
        if (byteAt(bytes, i) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0)
            ++i;
    }
    return out;
}

// The tag's bytes by their offset in the file: read from the file as needed, a window of them at a
// time so that the frames' headers cost one read together, or held whole (a tag read at once and
// resynchronised).
class TagBytes {
public:
    TagBytes(const ReadAt& read, std::int64_t end, QByteArray start)
        : m_read(&read), m_end(end), m_window(std::move(start)), m_windowAt(0)
    {
    }
    explicit TagBytes(QByteArray held)
        : m_end(kHeaderSize + held.size()), m_window(std::move(held)), m_windowAt(kHeaderSize)
    {
    }

    std::int64_t end() const { return m_end; }
    // Up to length bytes at offset, fewer at the end.
    QByteArray at(std::int64_t offset, std::int64_t length) const
    {
        if (offset < kHeaderSize || length <= 0 || offset >= m_end)
            return {};
        length = std::min(length, m_end - offset);
        const bool inWindow = offset >= m_windowAt && offset + length <= m_windowAt + m_window.size();
        if (inWindow || !m_read)
            return m_window.mid(offset - m_windowAt, length);
        if (length <= kWindow) {
            m_window = readAt(offset, std::min(kWindow, m_end - offset));
            m_windowAt = offset;
            return m_window.left(length);
        }
        return readAt(offset, length);
    }

private:
    static constexpr std::int64_t kWindow = 4096;

    QByteArray readAt(std::int64_t offset, std::int64_t length) const
    {
        QByteArray bytes(length, Qt::Uninitialized);
        const std::int64_t got = (*m_read)(offset, bytes.data(), length);
        bytes.truncate(std::max<std::int64_t>(got, 0));
        return bytes;
    }

    const ReadAt* m_read = nullptr;
    std::int64_t m_end = 0;
    mutable QByteArray m_window;
    mutable std::int64_t m_windowAt = 0;
};

bool isFrameId(const QByteArray& id)
{
    return !id.isEmpty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A frame's size as its version writes it; for 2.4 syncsafe unless the tag's frames were sized
// with plain numbers. Nothing where the bytes cannot be that kind of size.
std::optional<std::int64_t> frameSize(const QByteArray& head, int major, bool plainSizes)
{
    if (major == 2)
        return bigEndian(head, 3, 3);
    if (major == 3 || plainSizes)
        return bigEndian(head, 4, 4);
    return syncsafe(head, 4);
}

// Whether the frames, read with these sizes, lead from one to the next and end at the tag's end or
// its padding. Only the frames' headers are read.
bool walksCleanly(const TagBytes& tag, std::int64_t offset, bool plainSizes)
{
    while (offset < tag.end()) {
        const QByteArray head = tag.at(offset, 10);
        if (!head.isEmpty() && head[0] == 0)
            return true; // the padding
        if (head.size() < 10 || !isFrameId(head.left(4)))
            return false;
        const std::optional<std::int64_t> size = frameSize(head, 4, plainSizes);
        if (!size || *size > tag.end() - offset - 10)
            return false;
        offset += 10 + *size;
    }
    return offset == tag.end();
}

// Control characters and line breaks never reach a cell.
QString cleaned(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return text.trimmed();
}

QString utf16(QByteArray bytes, bool bigEndianByDefault)
{
    bool big = bigEndianByDefault;
    if (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xFE) {
        big = false;
        bytes.remove(0, 2);
    } else if (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFE && byteAt(bytes, 1) == 0xFF) {
        big = true;
        bytes.remove(0, 2);
    }
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = big ? static_cast<char16_t>(byteAt(bytes, i) << 8 | byteAt(bytes, i + 1))
                                  : static_cast<char16_t>(byteAt(bytes, i + 1) << 8 | byteAt(bytes, i));
        text.append(QChar(unit));
    }
    return text;
}

// A text frame's values, decoded as its first byte declares; several are separated by NUL.
QStringList textValues(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    const int encoding = byteAt(data, 0);
    const QByteArray text = data.mid(1);
    QStringList values;
    if (encoding == 1 || encoding == 2) {
        qsizetype start = 0;
        for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
            if (text[i] == 0 && text[i + 1] == 0) {
                values << utf16(text.mid(start, i - start), encoding == 2);
                start = i + 2;
            }
        }
        if (start < text.size())
            values << utf16(text.mid(start), encoding == 2);
    } else if (encoding == 0 || encoding == 3) {
        for (const QByteArray& part : text.split('\0'))
            values << (encoding == 3 ? QString::fromUtf8(part) : decodeId3v2Latin1(part));
    }
    QStringList kept;
    for (const QString& value : values) {
        const QString clean = cleaned(value);
        if (!clean.isEmpty())
            kept << clean;
    }
    return kept;
}

// The track number before a "/": "3/12" is 3; anything but a number is 0.
int trackNumber(const QStringList& values)
{
    if (values.isEmpty())
        return 0;
    const QString number = values.constFirst().section(QLatin1Char('/'), 0, 0).trimmed();
    if (number.isEmpty() || number.size() > 9
        || !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    return number.toInt();
}

// The frames the columns come from, by their four- and three-letter names.
enum class Column { None, Artist, Album, Track, Title, Genre };

Column columnOf(const QByteArray& id)
{
    if (id == "TPE1" || id == "TP1")
        return Column::Artist;
    if (id == "TALB" || id == "TAL")
        return Column::Album;
    if (id == "TRCK" || id == "TRK")
        return Column::Track;
    if (id == "TIT2" || id == "TT2")
        return Column::Title;
    if (id == "TCON" || id == "TCO")
        return Column::Genre;
    return Column::None;
}

void take(Id3v2Fields& fields, Column column, const QStringList& values)
{
    if (values.isEmpty())
        return;
    switch (column) {
    case Column::Artist:
        fields.artist = values.join(QStringLiteral(" / "));
        break;
    case Column::Album:
        fields.album = values.join(QStringLiteral(" / "));
        break;
    case Column::Title:
        fields.title = values.join(QStringLiteral(" / "));
        break;
    case Column::Track:
        fields.track = trackNumber(values);
        break;
    case Column::Genre: {
        QStringList genres;
        for (const QString& value : values) {
            const QString genre = id3v2GenreText(value);
            if (!genre.isEmpty())
                genres << genre;
        }
        if (!genres.isEmpty())
            fields.genre = genres.join(QStringLiteral(" / "));
        break;
    }
    case Column::None:
        break;
    }
}

// The frame's text once its flags are undone; nothing for a frame that is compressed or encrypted.
std::optional<QByteArray> frameData(QByteArray body, int major, unsigned char flags, bool unsynchronisedFrames)
{
    if (major == 3) {
        if (flags & 0xC0) // compressed or encrypted
            return std::nullopt;
        return flags & 0x20 ? body.mid(1) : body; // a group's byte first
    }
    if (major == 4) {
        if (flags & 0x0C)
            return std::nullopt;
        qsizetype skip = (flags & 0x40) ? 1 : 0;
        skip += (flags & 0x01) ? 4 : 0; // the data length indicator
        body = body.mid(skip);
        if ((flags & 0x02) || unsynchronisedFrames)
            body = resynchronised(body);
    }
    return body;
}

void readFrames(const TagBytes& tag, std::int64_t offset, int major, bool unsynchronisedFrames, Id3v2Fields& fields)
{
    const int idSize = major == 2 ? 3 : 4;
    const int headSize = major == 2 ? 6 : 10;
    // Some writers sized 2.4 frames as 2.3 does: recognised where the syncsafe reading walks off
    // the frames and the plain one does not.
    const bool plainSizes = major == 4 && !walksCleanly(tag, offset, false) && walksCleanly(tag, offset, true);
    // Each turn moves on by a frame's header at least: the walk ends.
    while (offset + headSize <= tag.end()) {
        const QByteArray head = tag.at(offset, headSize);
        if (head.size() < headSize || !isFrameId(head.left(idSize)))
            return; // the padding, or no frame: the frames end here
        const std::optional<std::int64_t> sized = frameSize(head, major, plainSizes);
        const std::int64_t body = offset + headSize;
        if (!sized || *sized > tag.end() - body)
            return; // cut short, or no size: what was read whole stands
        const std::int64_t size = *sized;
        const Column column = columnOf(head.left(idSize));
        if (column != Column::None && size > 0) {
            const std::optional<QByteArray> data = frameData(tag.at(body, std::min(size, kLargestTextFrame)), major,
                                                             major == 2 ? 0 : byteAt(head, 9), unsynchronisedFrames);
            if (data)
                take(fields, column, textValues(*data));
        }
        offset = body + size;
    }
}

// Where the frames begin, past an extended header; the tag's end where that header is broken.
std::int64_t framesStart(const TagBytes& tag, int major, unsigned char flags)
{
    if (major == 2 || !(flags & 0x40))
        return kHeaderSize;
    const QByteArray size = tag.at(kHeaderSize, 4);
    if (size.size() < 4)
        return tag.end();
    if (major == 3)
        return kHeaderSize + 4 + bigEndian(size, 0, 4);
    const std::optional<std::int64_t> whole = syncsafe(size, 0);
    return whole && *whole >= 6 ? kHeaderSize + *whole : tag.end();
}

} // namespace

QString decodeId3v2Latin1(const QByteArray& bytes)
{
    bool doubleByte = false;
    bool cp932 = true;
    for (qsizetype i = 0; i < bytes.size() && cp932; ++i) {
        const unsigned char c = byteAt(bytes, i);
        if (c < 0x80 || (c >= 0xA1 && c <= 0xDF))
            continue;
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (!lead || (c >= 0xF0 && c <= 0xF9) || i + 1 >= bytes.size()) {
            cp932 = false;
            break;
        }
        const unsigned char trail = byteAt(bytes, ++i);
        cp932 = trail >= 0x40 && trail != 0x7F && trail <= 0xFC;
        doubleByte = true;
    }
    if (cp932 && doubleByte) {
        const QString japanese = platform::text::decodeCp932(bytes);
        if (!japanese.contains(QChar::ReplacementCharacter))
            return japanese;
    }
    return QString::fromLatin1(bytes);
}

QString id3v2GenreText(const QString& value)
{
    const auto named = [](const QString& number) -> QString {
        bool ok = false;
        const int n = number.size() <= 3 ? number.toInt(&ok) : -1;
        if (!ok || n < 0 || n >= static_cast<int>(GenreNames.size()) || *GenreNames[static_cast<size_t>(n)] == 0)
            return {};
        return QString::fromLatin1(GenreNames[static_cast<size_t>(n)]);
    };
    const bool digits =
        !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits) {
        const QString name = named(value);
        return name.isEmpty() ? value : name;
    }
    // "(17)(18)Refinement": the references, then a text that refines them.
    QStringList names;
    qsizetype at = 0;
    while (at < value.size() && value[at] == u'(' && !value.mid(at).startsWith(QStringLiteral("(("))) {
        const qsizetype close = value.indexOf(u')', at);
        if (close < 0)
            break;
        const QString inside = value.mid(at + 1, close - at - 1);
        QString name = named(inside);
        if (inside == QStringLiteral("RX"))
            name = QStringLiteral("Remix");
        else if (inside == QStringLiteral("CR"))
            name = QStringLiteral("Cover");
        if (name.isEmpty())
            break;
        names << name;
        at = close + 1;
    }
    QString rest = value.mid(at);
    if (rest.startsWith(QStringLiteral("((")))
        rest.remove(0, 1);
    if (!rest.isEmpty())
        return rest;
    return names.isEmpty() ? value : names.join(QStringLiteral(" / "));
}

std::optional<Id3v2Fields> readId3v2(const ReadAt& read, std::int64_t size)
{
    if (size < kHeaderSize)
        return std::nullopt;
    // The header and, in one read with it, the frames' first bytes.
    QByteArray start(std::min<std::int64_t>(size, 4096), Qt::Uninitialized);
    const std::int64_t got = read(0, start.data(), start.size());
    start.truncate(std::max<std::int64_t>(got, 0));
    if (start.size() < kHeaderSize || !start.startsWith("ID3"))
        return std::nullopt;
    const int major = byteAt(start, 3);
    const unsigned char flags = byteAt(start, 5);
    const std::optional<std::int64_t> tagSize = syncsafe(start, 6);
    if (major < 2 || major > 4 || byteAt(start, 4) == 0xFF || !tagSize)
        return std::nullopt;
    Id3v2Fields fields;
    if (major == 2 && (flags & 0x40))
        return fields; // a compressed 2.2 tag: no scheme was ever defined for it
    const std::int64_t end = std::min(size, kHeaderSize + *tagSize);
    if ((flags & 0x80) && major < 4) {
        // Unsynchronised as a whole: frames can only be found in the resynchronised bytes.
        const std::int64_t length = std::min(end - kHeaderSize, kLargestWholeTag);
        QByteArray raw(std::max<std::int64_t>(length, 0), Qt::Uninitialized);
        const std::int64_t read2 = length > 0 ? read(kHeaderSize, raw.data(), length) : 0;
        raw.truncate(std::max<std::int64_t>(read2, 0));
        const TagBytes tag(resynchronised(raw));
        readFrames(tag, framesStart(tag, major, flags), major, false, fields);
        return fields;
    }
    const TagBytes tag(read, end, start);
    readFrames(tag, framesStart(tag, major, flags), major, major == 4 && (flags & 0x80), fields);
    return fields;
}

std::optional<Id3v2Fields> readId3v2(const QByteArray& data)
{
    return readId3v2(
        [&data](std::int64_t offset, char* buffer, std::int64_t length) -> std::int64_t {
            if (offset < 0 || offset >= data.size())
                return 0;
            const std::int64_t n = std::min<std::int64_t>(length, data.size() - offset);
            std::memcpy(buffer, data.constData() + offset, static_cast<size_t>(n));
            return n;
        },
        data.size());
}
