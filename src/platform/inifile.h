#pragma once
// The settings file as lines of text, read and rewritten without losing a byte that is not ours.
//
// Each line stands alone; lines end at LF, CR LF, CR or a NUL byte (a run of NULs is what a power
// cut leaves of a file written without a sync, and a header behind it is still a header; a store
// that we or QSettings write never holds one). Blanks and control bytes before a line's text (a
// byte order mark) do not hide it. A line whose
// text starts with ';' or '#' is a comment. A line "key=value" whose key is not empty and holds
// no '[' is an entry of the section above it. A header ends the section above it, whatever its
// name holds: a line whose text starts with '[', and a header that lost its shape, a line that
// ends with ']' and is no entry ("player4]" with its '[' gone, "junk[player4]" with junk glued
// in front). Its name stands after the last '[' before its first ']' (or the line's end),
// without blanks around it; a name that is no slot's ("play\x01er2") gives the lines under it
// to no slot. Any other line is skipped. A quote left open or a backslash at the end of a line
// ends with the line.
//
// Values are written in the escaped form the game's store has always used (quotes around a
// value with ',', ';' or '=' or with blanks at either end; \n, \t, \" and \\ escapes; a doubled
// '@' in front of a leading '@'), so no value ever spans lines and older files read the same.
// A line that is not valid UTF-8 is read as Latin-1.
//
// A file costs its bytes and walks over them, whatever it holds: the first ask walks the file
// once and indexes its sections (up to 64 of them), a section of few keys whole, one of many keys
// only for the keys asked for (a key asked for later walks that section again); a value is
// decoded only when read, and a rewrite hands its text out piece by piece.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class IniFile {
public:
    explicit IniFile(const QByteArray &data = QByteArray());

    const QByteArray &data() const { return m_data; }

    // The value of the last "key=value" line of the section (all sections of that name count);
    // a null QString when there is none.
    QString value(const QString &section, const QString &key) const;

    // New values of a section's keys: (key, value) in the order they are given.
    using Values = QList<QPair<QString, QString>>;

    // The whole file with `section` rewritten: its "key=value" lines go, and in their place its
    // lines follow the section's first header, in the order they stand, but that each key given
    // stands once, where it first stood, with its new value (new keys at the end). Every other
    // byte of the file stays as it is: the section's headers, blank and junk lines included,
    // since a line that is no entry may be another section's damaged header. A missing section
    // is added at the end.
    QByteArray withSection(const QString &section, const Values &values) const;
    // The same for several sections at once, handed to `sink` in pieces (the file's own bytes
    // where they stay), so that a save holds no copy of the new text. Stops at the first piece
    // `sink` refuses (returns false), and says so.
    bool write(const QList<QPair<QString, Values>> &sections, const std::function<bool(QByteArrayView)> &sink) const;

    // One value's text as it stands after the '=' (up to the line's end), and back.
    static QString decodeValue(QByteArrayView raw, bool utf8 = true);
    static QByteArray encodeValue(const QString &value);

private:
    enum Kind { Header, Entry };
    // A header or an entry line, found by a walk over the file. Nothing is kept per line: a file
    // of many blank, junk or repeated lines costs its bytes and a walk, no more.
    struct Line {
        qsizetype start = 0; // first byte
        qsizetype end = 0;   // one past the last byte before the line end
        qsizetype next = 0;  // first byte of the next line
        qsizetype name = 0;  // Header: the section; Entry: the key (offset and size in the file)
        qsizetype nameSize = 0;
        qsizetype value = 0; // Entry: first byte after '='
        Kind kind = Header;
    };
    QByteArray m_data;
    QByteArray m_eol = "\n"; // the line end of the file's first line
    // For each section asked for: the keys its last walk looked for (or all of them, for a
    // section of few keys), and the last entry of each that it found. Made at the first ask; a
    // key not yet looked for walks the section again.
    struct Index {
        QByteArray section;
        bool whole = false;
        QList<QByteArray> keys;
        QList<QPair<QByteArray, Line>> entries; // few: looked through in turn
        const Line *entry(QByteArrayView key) const;
    };
    mutable QList<Index> m_sections; // few: the file's first sections and those asked for
    mutable QList<QByteArray> m_asked; // every key asked for, in any section
    mutable bool m_walked = false;     // the first ask's walk has indexed the file's sections
    mutable bool m_allIndexed = false; // all of them: a section without an index is not in the file

    void addToIndex(Index &index, const Line &l) const;
    Index *indexOf(QByteArrayView section) const;

    const Line *find(const QString &section, const QString &key) const;
    // f(const Line &) for each header and entry from byte `from` on
    template<typename F> void forEachLine(qsizetype from, F f) const;
    // f(const Line &) for each header named `name` and each entry under one
    template<typename F> void forEachLineOf(QByteArrayView name, F f) const;
    bool classify(Line &line) const; // false: a blank, comment or junk line
    QByteArrayView nameOf(const Line &line) const { return QByteArrayView(m_data.constData() + line.name, line.nameSize); }
    bool lastLineIsBlank() const;
};
