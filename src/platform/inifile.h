#pragma once
// The settings file as lines of text, read and rewritten without losing a byte that is not ours.
//
// Each line stands alone; lines end at LF, CR LF or CR. Blanks and control bytes before a
// line's text (a NUL block left by a power cut, a byte order mark) do not hide it. A line whose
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
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class IniFile {
public:
    explicit IniFile(const QByteArray &data = QByteArray());

    const QByteArray &data() const { return m_data; }

    // The value of the last "key=value" line of the section (all sections of that name count);
    // a null QString when there is none.
    QString value(const QString &section, const QString &key) const;

    // The whole file with `section` rewritten: its "key=value" lines go, and in their place its
    // keys, in the order they first stand, follow the section's first header (each with the text
    // of its last line, or the given value; new keys at the end). Every other byte of the file
    // stays as it is: the section's headers, blank and junk lines included, since a line that is
    // no entry may be another section's damaged header. A missing section is added at the end.
    // Holds the file and the new text, no more: one walk, one copy.
    QByteArray withSection(const QString &section, const QList<QPair<QString, QString>> &values) const;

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
    // section -> key -> its last entry, for each section asked for: made at the first ask, so
    // that a file costs its bytes and no more until a value of it is wanted
    mutable QHash<QByteArray, QHash<QByteArray, Line>> m_sections;

    template<typename F> void forEachLine(F f) const; // f(const Line &) for each header and entry
    // f(const Line &) for each header named `name` and each entry under one
    template<typename F> void forEachLineOf(QByteArrayView name, F f) const;
    bool classify(Line &line) const; // false: a blank, comment or junk line
    QByteArrayView nameOf(const Line &line) const { return QByteArrayView(m_data.constData() + line.name, line.nameSize); }
    bool lastLineIsBlank() const;
};
