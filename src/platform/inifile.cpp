/*
 * Reads a settings file by keeping its raw bytes and working on byte offsets into them, with no
 * parsed copy of the lines. forEachLine cuts the bytes into lines and passes each to classify,
 * which keeps headers and entries and drops blank, comment and junk lines. find builds per-section
 * indexes on the first ask and caches them in mutable members, so the const value() still fills
 * the cache. write walks the lines again, hands the untouched byte ranges to a sink, splices each
 * given section's new entry lines in after its first header, and appends the sections it never
 * met. decodeValue and encodeValue convert between the escaped text after '=' and a QString.
 */
#include "platform/inifile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace {

bool isHexDigit(char16_t c)
{
    // Takes a UTF-16 unit, since encodeValue tests QChar values with it.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// -1 marks a byte that is not a hex digit; for example 'B' gives 11.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// blanks and tabs at the end of `s`, down to `limit`
void chopBlanks(QString &s, qsizetype limit)
{
    // Text before `limit` keeps its blanks even at the end, so blanks that came from escapes or
    // quotes survive: "ab  " with limit 0 becomes "ab", and with limit 3 it becomes "ab ".
    qsizetype n = s.size();
    while (n > limit && (s.at(n - 1) == QLatin1Char(' ') || s.at(n - 1) == QLatin1Char('\t')))
        --n;
    s.truncate(n);
}

// The three-byte UTF-8 byte order mark, which classify skips only at offset 0.
const char kByteOrderMark[] = "\xef\xbb\xbf";

} // namespace

template<typename F> void IniFile::forEachLine(qsizetype from, F f) const
{
    const char *p = m_data.constData();
    const qsizetype n = m_data.size();
    qsizetype pos = from;
    while (pos < n) {
        qsizetype end = pos;
        // Bytes above '\r' take the fast test; a line ends at LF, CR or NUL, so each NUL in a run
        // ends its own empty line.
        while (end < n && (uchar(p[end]) > '\r' || (p[end] != '\n' && p[end] != '\r' && p[end] != '\0')))
            ++end;
        qsizetype next = end;
        if (next < n)
            next += (p[next] == '\r' && next + 1 < n && p[next + 1] == '\n') ? 2 : 1;
        Line line;
        line.start = pos;
        line.end = end;
        line.next = next;
        pos = next;
        // Only headers and entries reach `f`; classify has filled in their kind, name and value
        // offsets.
        if (classify(line))
            f(line);
    }
}

IniFile::IniFile(const QByteArray &data) : m_data(data)
{
    const char *p = m_data.constData();
    const qsizetype n = m_data.size();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == '\n' || p[i] == '\r') {
            // A file with no line break keeps the "\n" default. For "a\rb\n" the first break is a
            // lone CR, so new lines end in "\r".
            m_eol = (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ? QByteArray("\r\n") : QByteArray(1, p[i]);
            break;
        }
}

template<typename F> void IniFile::forEachLineOf(QByteArrayView name, F f) const
{
    bool inside = false; // none before the first header
    forEachLine(0, [&](const Line &line) {
        if (line.kind == Header)
            inside = nameOf(line) == name;
        if (inside)
            f(line);
    });
}

bool IniFile::classify(Line &line) const
{
    const char *p = m_data.constData();
    const qsizetype end = line.end;
    qsizetype b = line.start;
    // A byte order mark can only stand at the file's start, so only the line at offset 0 skips it.
    if (b == 0 && m_data.startsWith(kByteOrderMark))
        b = 3;
    while (b < end && uchar(p[b]) <= 0x20) // blanks, tabs and control bytes before the text
        ++b;
    if (b == end || p[b] == ';' || p[b] == '#') // empty, or a comment
        return false;
    const QByteArrayView text(p + b, end - b);
    const qsizetype eq = text.indexOf('=');
    // eq == 0 ("=v") or no '=' at all gives no key, and blanks around the key are trimmed.
    const QByteArrayView key = eq > 0 ? text.first(eq).trimmed() : QByteArrayView();
    const bool entry = !key.isEmpty() && !key.contains('[');
    auto take = [&](Kind kind, QByteArrayView name) {
        line.kind = kind;
        // The name is stored as an offset from the start of m_data and read back by nameOf.
        line.name = name.data() - p;
        line.nameSize = name.size();
        return true;
    };
    // Example: "junk[player4]" closes at 12, the part before the ']' is "junk[player4", and the
    // text after its last '[' gives "player4". For "player4]" lastIndexOf returns -1, so the slice
    // starts at 0. A line like "k[=v" is neither an entry nor a header, and is skipped.
    if (text.startsWith('[') || (!entry && text.trimmed().endsWith(']'))) {
        const qsizetype close = text.indexOf(']');
        const QByteArrayView name = close < 0 ? text : text.first(close);
        return take(Header, name.sliced(name.lastIndexOf('[') + 1).trimmed());
    }
    // Set even for lines that are not entries; only an Entry's value offset is ever read.
    line.value = b + eq + 1;
    return entry && take(Entry, key);
}

bool IniFile::lastLineIsBlank() const
{
    const char *p = m_data.constData();
    qsizetype e = m_data.size();
    // Drops one trailing line break, so the test looks at the last line's text. Then, for "a\n\n",
    // the scan meets '\n' at once and answers true. Empty data also answers true.
    if (e > 0 && p[e - 1] == '\n')
        --e;
    if (e > 0 && p[e - 1] == '\r')
        --e;
    for (qsizetype i = e - 1; i >= 0 && p[i] != '\n' && p[i] != '\r'; --i)
        if (p[i] != ' ' && p[i] != '\t')
            return false;
    return true;
}

const IniFile::Line *IniFile::Index::entry(QByteArrayView key) const
{
    // A linear search; section indexes hold few entries.
    for (const auto &e : entries)
        if (e.first == key)
            return &e.second;
    return nullptr;
}

IniFile::Index *IniFile::indexOf(QByteArrayView section) const
{
    // Returns a non-const pointer from a const method because m_sections is mutable.
    for (Index &i : m_sections)
        if (i.section == section)
            return &i;
    return nullptr;
}

// One more entry line for a section's index: every key while the section has few (a record's),
// else only the keys asked for. A later line of the same key wins.
void IniFile::addToIndex(Index &index, const Line &l) const
{
    constexpr qsizetype kFewKeys = 64;
    const QByteArrayView k = nameOf(l);
    // A repeated key overwrites the earlier line, so the last line wins, as value() promises.
    for (auto &e : index.entries)
        if (e.first == k) {
            e.second = l;
            return;
        }
    // At 64 distinct keys the index stops holding every key and keeps only the asked-for keys.
    // Keys dropped here are found again by a later walk of the section.
    if (index.whole && index.entries.size() >= kFewKeys) {
        index.whole = false; // too many: only the keys asked for
        index.entries.removeIf([&](const QPair<QByteArray, Line> &e) { return !index.keys.contains(e.first); });
    }
    if (index.whole || index.keys.contains(k))
        index.entries.append({k.toByteArray(), l});
}

const IniFile::Line *IniFile::find(const QString &section, const QString &key) const
{
    const QByteArray name = section.toUtf8();
    const QByteArray wanted = key.toUtf8();
    const Index *s = indexOf(name);
    // A cache hit needs an index for the section that either holds every key or already looked for
    // this one.
    if (!s || !(s->whole || s->keys.contains(wanted))) {
        // m_asked is shared by all sections, so every index built from now on also looks for this
        // key.
        if (!m_asked.contains(wanted))
            m_asked.append(wanted);
        if (!m_walked) {
            // the first ask walks the file once for every section in it (up to a number of them)
            m_walked = true;
            constexpr qsizetype kFewSections = 64;
            m_allIndexed = true;
            qsizetype inside = -1; // none before the first header
            forEachLine(0, [&](const Line &l) {
                if (l.kind == Header) {
                    const QByteArrayView header = nameOf(l);
                    const Index *seen = indexOf(header);
                    // Points at the index of the section being walked. A repeated header finds its
                    // existing index, so its entries are merged.
                    inside = seen ? seen - m_sections.constData() : -1;
                    if (inside < 0 && m_sections.size() < kFewSections) {
                        m_sections.append(Index{header.toByteArray(), true, m_asked, {}});
                        inside = m_sections.size() - 1;
                    } else if (inside < 0) {
                        m_allIndexed = false;
                    }
                } else if (inside >= 0) {
                    addToIndex(m_sections[inside], l);
                }
            });
        } else if (s || !m_allIndexed) {
            // a key not looked for yet, or a section past the first walk's: this section's walk
            Index index{name, true, m_asked, {}};
            // The walk starts from m_asked, so keys asked for earlier stay in the rebuilt index.
            forEachLineOf(name, [&](const Line &l) {
                if (l.kind == Entry)
                    addToIndex(index, l);
            });
            if (Index *old = indexOf(name))
                *old = index;
            else
                m_sections.append(index);
        }
        // Looked up again because the appends above may have moved the list's storage, which would
        // leave `s` dangling.
        s = indexOf(name);
        if (!s) { // not in the file
            // An empty index that holds every key turns later asks for this section into cache
            // hits that return null without another walk.
            m_sections.append(Index{name, true, {}, {}});
            s = &m_sections.last();
        }
    }
    return s->entry(wanted);
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const Line *l = find(section, key);
    if (!l)
        return QString();
    const QByteArrayView whole(m_data.constData() + l->start, l->end - l->start);
    // UTF-8 validity is judged over the whole line, key included; a line that is not valid UTF-8
    // is decoded as Latin-1.
    QString v = decodeValue(QByteArrayView(m_data.constData() + l->value, l->end - l->value), whole.isValidUtf8());
    if (v.isNull())
        v = QLatin1String(""); // present, though empty
    return v;
}

QByteArray IniFile::withSection(const QString &section, const Values &values) const
{
    QByteArray out;
    // A rough size guess (several bytes per character for UTF-8 and escapes, plus punctuation and
    // line end) that avoids regrowing `out`.
    qsizetype extra = section.size() * 3 + 8;
    for (const auto &kv : values)
        extra += kv.first.size() * 3 + kv.second.size() * 6 + 8;
    out.reserve(m_data.size() + extra);
    write({{section, values}}, [&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

bool IniFile::write(const QList<QPair<QString, Values>> &sections, const std::function<bool(QByteArrayView)> &sink) const
{
    struct Section {
        QByteArray name;
        QByteArrayList keys;  // the keys given
        QByteArrayList lines; // and their new lines
        bool seen = false;    // its first header has been passed
    };
    QList<Section> given;
    for (const auto &[name, values] : sections) {
        Section s;
        s.name = name.toUtf8();
        for (const auto &[key, value] : values) {
            s.keys.append(key.toUtf8());
            // Values are encoded once, up front; keys are written as plain UTF-8.
            s.lines.append(s.keys.last() + '=' + encodeValue(value));
        }
        given.append(s);
    }
    auto sectionNamed = [&](QByteArrayView name) -> Section * {
        for (Section &s : given)
            if (s.name == name)
                return &s;
        return nullptr;
    };

    const char *p = m_data.constData();
    bool ok = true;
    // Empty pieces never reach the sink, and after one refusal every later piece is dropped.
    auto put = [&](QByteArrayView piece) {
        if (ok && !piece.isEmpty())
            ok = sink(piece);
    };
    // the section's entry lines, from the line after its first header on: each given key once,
    // where it first stands, with its new line
    auto putEntries = [&](const Section &s, qsizetype from) {
        QList<bool> done(s.keys.size(), false);
        // Starts inside, since `from` is the line after the section's first header (or the end of
        // the file).
        bool inside = true;
        forEachLine(from, [&](const Line &l) {
            if (l.kind == Header) {
                inside = nameOf(l) == s.name;
                return;
            }
            if (!inside)
                return;
            // Entries of other keys are copied as they stand. A given key's first line takes its
            // new text and its later lines are dropped.
            const qsizetype i = s.keys.indexOf(nameOf(l));
            if (i < 0) {
                put(QByteArrayView(p + l.start, l.end - l.start));
                put(m_eol);
            } else if (!done[i]) {
                done[i] = true;
                put(s.lines.at(i));
                put(m_eol);
            }
        });
        // Given keys the section lacked go after its existing entries, in the given order.
        for (qsizetype i = 0; i < s.keys.size(); ++i)
            if (!done[i]) {
                put(s.lines.at(i));
                put(m_eol);
            }
    };

    qsizetype copied = 0; // the bytes before this are handed out
    // A header of another name resets this to null, so that section's entries are copied along
    // with the bytes around them.
    const Section *inside = nullptr; // the given section the walk is in
    forEachLine(0, [&](const Line &l) {
        if (!ok)
            return;
        if (l.kind == Header) {
            // Example: for "[a]\nx=1\n#c\ny=2\n" with a: y=3, z=4, this outputs "[a]\n", then
            // "x=1\ny=3\nz=4\n". The old y line is cut out, "#c\n" is copied from its range, and
            // the result is "[a]\nx=1\ny=3\nz=4\n#c\n".
            Section *s = sectionNamed(nameOf(l));
            inside = s;
            if (s && !s->seen) {
                s->seen = true;
                put(QByteArrayView(p + copied, l.next - copied));
                if (l.next == l.end)
                    put(m_eol); // the header was the file's last line, cut short
                putEntries(*s, l.next);
                copied = l.next;
            }
        } else if (inside) {
            // Entries under later headers of the same name go too, since putEntries already wrote
            // them after the first header.
            put(QByteArrayView(p + copied, l.start - copied)); // the line goes: its key stands under the first header
            copied = l.next;
        }
    });
    // The rest of the file after the last dropped entry or spliced header.
    put(QByteArrayView(p + copied, m_data.size() - copied));

    // missing sections at the end, a blank line before each
    bool first = true;
    for (const Section &s : std::as_const(given)) {
        if (s.seen)
            continue;
        if (!first) {
            put(m_eol);
        } else if (!m_data.isEmpty()) {
            // Adds a break only if the file lacks a final one, then a blank line unless the last
            // line is already blank. An empty file gets neither.
            if (!m_data.endsWith('\n') && !m_data.endsWith('\r'))
                put(m_eol); // a last line cut short keeps its bytes and gets its line end
            if (!lastLineIsBlank())
                put(m_eol);
        }
        first = false;
        put('[' + s.name + ']');
        put(m_eol);
        // Starting at the file's end, the walk meets no lines, so every given key is written as
        // new.
        putEntries(s, m_data.size());
    }
    return ok;
}

QString IniFile::decodeValue(QByteArrayView raw, bool utf8)
{
    // an unquoted ';' starts a comment
    {
        bool quoted = false;
        // A backslash skips the byte after it, so an escaped quote does not toggle `quoted` and
        // "\;" starts no comment.
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const char c = raw.at(i);
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = !quoted;
            else if (c == ';' && !quoted) {
                raw = raw.first(i);
                break;
            }
        }
    }
    // a U+FEFF inside a name is a letter like any other, not a byte order mark to drop
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // Pieces are split only at ASCII bytes ('\\', '"', ','), so no UTF-8 sequence is ever cut
    // across two calls.
    auto text = [&](QByteArrayView b) { return utf8 ? QString(fromUtf8(b)) : QString::fromLatin1(b); };

    QString result;
    result.reserve(raw.size()); // a byte gives one character at most
    bool inQuotes = false;
    bool quotedValue = false;
    // Blanks before this point in `result` came from escapes or quotes and are kept when trailing
    // blanks are chopped.
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    auto skipBlanks = [&] {
        while (i < n && (raw.at(i) == ' ' || raw.at(i) == '\t'))
            ++i;
        chopLimit = result.size();
    };
    skipBlanks();
    while (i < n) {
        const char c = raw.at(i);
        if (c == '\\') {
            ++i;
            if (i >= n)
                break; // a backslash at the end of the line ends the value there
            const char e = raw.at(i++);
            switch (e) {
            case 'a': result += QLatin1Char('\a'); break;
            case 'b': result += QLatin1Char('\b'); break;
            case 'f': result += QLatin1Char('\f'); break;
            case 'n': result += QLatin1Char('\n'); break;
            case 'r': result += QLatin1Char('\r'); break;
            case 't': result += QLatin1Char('\t'); break;
            case 'v': result += QLatin1Char('\v'); break;
            case '"': case '\'': case '?': case '\\': result += QLatin1Char(e); break;
            // Reads every hex digit that follows; the value keeps its low 16 bits. "\x41" gives
            // 'A'; "\x" with no digits adds nothing.
            case 'x': {
                char16_t v = 0;
                bool any = false;
                while (i < n && hexValue(raw.at(i)) >= 0) {
                    v = char16_t((v << 4) + hexValue(raw.at(i++)));
                    any = true;
                }
                if (any)
                    result += QChar(v);
                break;
            }
            default:
                // "\0" gives U+0000 and "\101" gives 'A'. Octal digits are read as far as they go.
                if (octValue(e) >= 0) {
                    char16_t v = char16_t(octValue(e));
                    while (i < n && octValue(raw.at(i)) >= 0)
                        v = char16_t((v << 3) + octValue(raw.at(i++)));
                    result += QChar(v);
                }
                break; // any other escaped character is dropped
            }
            // An escaped blank such as "\t" at the end is kept: "a\t" decodes to 'a' plus a tab.
            chopLimit = result.size();
        } else if (c == '"') {
            ++i;
            quotedValue = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            // an unquoted comma in a hand-edited file: a list, read as its pieces joined again
            // (each without the blanks around it), built in place
            if (!quotedValue)
                chopBlanks(result, chopLimit);
            result += QLatin1Char(',');
            quotedValue = false;
            ++i;
            skipBlanks();
        } else {
            // Copies a run of ordinary bytes up to the next special byte in one decode.
            qsizetype j = i + 1;
            while (j < n && raw.at(j) != '\\' && raw.at(j) != '"' && raw.at(j) != ',')
                ++j;
            result += text(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quotedValue)
        chopBlanks(result, chopLimit);

    // a leading '@' marks a typed value; "@@" is a plain leading '@'
    if (result.startsWith(QLatin1Char('@'))) {
        if (result.endsWith(QLatin1Char(')'))) {
            if (result.startsWith(QLatin1String("@ByteArray(")))
                return QString::fromUtf8(QStringView(result).sliced(11).chopped(1).toLatin1());
            if (result.startsWith(QLatin1String("@String(")))
                return result.sliced(8).chopped(1);
            // For these types value() reports empty text rather than a missing key.
            for (const char *typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
                if (result.startsWith(QLatin1String(typed)))
                    return QString(); // no text
        }
        // "@@x" gives "@x"; any other leading '@' stays as it is.
        if (result.startsWith(QLatin1String("@@")))
            return result.sliced(1);
    }
    return result;
}

QByteArray IniFile::encodeValue(const QString &value)
{
    // "@x" is written as "@@x", so decodeValue's "@@" rule brings back the leading '@' instead of
    // reading it as a typed value.
    const QString s = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    out.reserve(s.size() + 2);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false; // after "\0" or "\x1f" a hex digit would join the escape
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar &qc : s) {
        const char16_t ch = qc.unicode();
        // Unquoted, these would be read as a comment, a list separator or a key's end.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // decodeValue reads octal and hex digits greedily, so a digit right after "\0" or "\x1f"
        // is escaped too: NUL then '1' gives "\0\x31". The flag stays set, so a run of digits is
        // escaped in full.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(uint(ch), 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case 0: out += "\\0"; escapeNextIfDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            // Any other control character becomes lowercase hex with no padding, as in "\x1".
            if (ch <= 0x1f) {
                out += "\\x" + QByteArray::number(uint(ch), 16);
                escapeNextIfDigit = true;
            } else {
                // The encoder is stateful, so a surrogate pair handed in as two units still
                // encodes as one character.
                out += toUtf8(QStringView(&qc, 1));
            }
        }
    }
    // Only a space can stand bare at either end, since tabs are escaped; " a" is written as "\"
    // a\"".
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}
