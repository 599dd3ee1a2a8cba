// Feeds arbitrary bytes to the puzzle file reader the way the window does:
// written to a file and read back with PuzzleFile::read. The outcome must be
// the one a second, plain reading of the same bytes gives
// (Boards::read_plainly): the same 81 numbers, or a rejection; for a file of
// one-line puzzles the same puzzles, each read again from its place in the
// file, and the same count of skipped lines; an .sdk file or a drawn grid in
// the same form. The same bytes read as an .sdk
// text that holds a puzzle must give it back once written and read again. A
// regular file that is not readable, or any difference, stops the fuzzer; so
// do the sanitizers' findings.

#include "InferencniModul_puzzle_file.h"
#include "InferencniModul_sdk_file.h"
#include "boards.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cstddef>
#include <cstdint>

using InferencniModul::PuzzleFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        __builtin_trap();
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const PuzzleFile file = PuzzleFile::read(Boards::write_file(folder.path(), QStringLiteral("input.txt"), content));
    const Boards::PlainReading plain = Boards::read_plainly(content);

    if (file.status == PuzzleFile::Status::not_readable)
        __builtin_trap();
    if ((file.status == PuzzleFile::Status::loaded) != plain.loads)
        __builtin_trap();
    if (plain.loads && file.board != plain.board)
        __builtin_trap();
    const bool loaded = file.status == PuzzleFile::Status::loaded;
    if (plain.sdk != (loaded && file.form == PuzzleFile::Form::sdk)
        || plain.drawn_grid != (loaded && file.form == PuzzleFile::Form::drawn_grid))
        __builtin_trap();
    const std::vector<BazeDat::Board> none;
    const std::vector<BazeDat::Board> &puzzles = plain.nine_rows ? none : plain.collection;
    if (file.collection.size() != puzzles.size())
        __builtin_trap();
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        if (file.collection.puzzle(i) != puzzles[i])
            __builtin_trap();
    if (!puzzles.empty() && file.collection.skipped_lines() != qint64(plain.skipped_lines.size()))
        __builtin_trap();

    QTextCodec *codec = QTextCodec::codecForLocale();
    if (const auto sdk = InferencniModul::read_sdk(codec->toUnicode(content))) {
        const auto again = InferencniModul::read_sdk(codec->toUnicode(InferencniModul::sdk_text(*sdk)));
        if (!again || !(*again == *sdk))
            __builtin_trap();
    }
    return 0;
}
