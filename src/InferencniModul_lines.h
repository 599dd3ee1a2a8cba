#ifndef INFERENCNIMODUL_LINES_H
#define INFERENCNIMODUL_LINES_H

// Private to the inference module (tests included): where a line of a puzzle
// text ends. Every reader of puzzle texts, the nine-row file, the collections,
// --check and the paste, asks this one class, so that they all cut the same
// text into the same lines: a line ends at LF, at CRLF or at a lone CR, and a
// CRLF split between two stretches of the text is still one line end. It
// works on bytes and on decoded characters alike; lines_of cuts a whole
// decoded text with it.

#include <QStringView>
#include <QVector>

#include <type_traits>

namespace InferencniModul {

class LineEnds
{
public:
    enum class Is {
        character, // part of the line
        line_end, // ends the line
        second_half, // the LF of a CRLF: nothing, the line has ended already
    };

    template <typename Char> Is take(Char character)
    {
        // Both line end characters lie at or below CR; most characters are
        // told apart by one comparison.
        if (static_cast<std::make_unsigned_t<Char>>(character) > static_cast<unsigned char>('\r')) {
            after_carriage_return = false;
            return Is::character;
        }
        const bool feed = character == Char('\n');
        if (feed && after_carriage_return) {
            after_carriage_return = false;
            return Is::second_half;
        }
        after_carriage_return = character == Char('\r');
        return feed || after_carriage_return ? Is::line_end : Is::character;
    }

    // True after a CR, whose LF may still come in the next stretch.
    bool waits_for_feed() const { return after_carriage_return; }

private:
    bool after_carriage_return = false;
};

// The lines of a whole text, their line ends left out. The last one is what
// follows the last line end: empty for a text that ends with one.
inline QVector<QStringView> lines_of(QStringView text)
{
    QVector<QStringView> lines;
    LineEnds ends;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (ends.take(text[i].unicode())) {
        case LineEnds::Is::character:
            break;
        case LineEnds::Is::line_end:
            lines.push_back(text.mid(start, i - start));
            start = i + 1;
            break;
        case LineEnds::Is::second_half:
            start = i + 1;
            break;
        }
    }
    lines.push_back(text.mid(start));
    return lines;
}

} // namespace InferencniModul

#endif // INFERENCNIMODUL_LINES_H
