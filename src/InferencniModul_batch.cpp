// Work without a window, for teachers, setters and scripts: --generate prints
// new puzzles as 81-character lines, --check prints a line of JSON about
// every puzzle of a file.

#include "InferencniModul_batch.h"

#include "InferencniModul_check.h"
#include "KomunikacniModul_texts.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace InferencniModul {

namespace {

CommandLine refused_without_window(const QString &reason)
{
    CommandLine command_line;
    command_line.action = CommandLine::Action::refuse;
    command_line.without_window = true;
    command_line.text = reason + QLatin1Char('\n');
    return command_line;
}

void write_line(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
}

// The numbers of the puzzles --generate draws itself when the command line
// gives none: as the window draws them.
constexpr quint64 drawn_numbers = 999999;

// A setter's check stops looking for a smallest set of givens to blame after
// this many rounds of its search (about a second's work), and reports none.
constexpr int smallest_blame_rounds = 2000;

int generate(const CommandLine &command_line)
{
    const quint64 first = first_generated_number(command_line);
    const auto level = static_cast<BazeZnalosti::Level>(command_line.level);
    for (quint64 i = 0; i < command_line.count; ++i) {
        const auto puzzle = BazeZnalosti::generate_puzzle(level, first + i);
        QByteArray digits;
        for (int digit : *puzzle)
            digits += static_cast<char>('0' + digit);
        write_line(digits);
    }
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

int check(const CommandLine &command_line)
{
    const bool standard_input = command_line.check_file == QLatin1String("-");
    QFile file;
    const bool opened = standard_input ? file.open(stdin, QIODevice::ReadOnly)
                                       : (file.setFileName(command_line.check_file), file.open(QIODevice::ReadOnly));
    const auto not_readable = [&] {
        const QString path = standard_input ? QStringLiteral("-") : command_line.check_file;
        std::fputs((KomunikacniModul::check_file_not_readable(path) + QLatin1Char('\n')).toLocal8Bit().constData(),
                   stderr);
        return EXIT_FAILURE;
    };
    if (!opened)
        return not_readable();

    BazeZnalosti::Sudoku sudoku;
    bool every_line_read = true;
    const bool read =
        read_puzzles_to_check(file, standard_input ? QString() : command_line.check_file, [&](const CheckedLine &line) {
            if (!line.board) {
                every_line_read = false;
                write_line(unreadable_line_json(line.line, line.text));
                return;
            }
            int rounds = 0;
            const auto examination = BazeZnalosti::examine_puzzle(sudoku, *line.board, [&rounds] {
                return ++rounds <= smallest_blame_rounds;
            });
            write_line(examination_json(examination, line.line));
        });
    std::fflush(stdout);
    if (!read)
        return not_readable();
    return every_line_read ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

bool BatchOptions::asked_for(const QCommandLineParser &parser) const
{
    return parser.isSet(generate) || parser.isSet(count) || parser.isSet(seed) || parser.isSet(check);
}

BatchOptions add_batch_options(QCommandLineParser &parser)
{
    using namespace KomunikacniModul;
    BatchOptions options{
        QCommandLineOption(QStringLiteral("generate"), generate_option_description, generate_option_value),
        QCommandLineOption(QStringLiteral("count"), count_option_description, count_option_value),
        QCommandLineOption(QStringLiteral("seed"), seed_option_description, seed_option_value),
        QCommandLineOption(QStringLiteral("check"), check_option_description, check_option_value),
    };
    parser.addOptions({options.generate, options.count, options.seed, options.check});
    return options;
}

CommandLine read_batch_options(const QCommandLineParser &parser, const BatchOptions &options)
{
    using namespace KomunikacniModul;
    const bool generating = parser.isSet(options.generate);
    const bool checking = parser.isSet(options.check);
    if (generating && checking)
        return refused_without_window(generate_and_check_together);
    if (!generating && !checking)
        return refused_without_window(option_needs_generate);
    if (!parser.positionalArguments().isEmpty())
        return refused_without_window(batch_takes_no_file);

    CommandLine command_line;
    if (checking) {
        if (parser.isSet(options.count) || parser.isSet(options.seed))
            return refused_without_window(option_needs_generate);
        command_line.action = CommandLine::Action::check;
        command_line.check_file = parser.value(options.check);
        return command_line;
    }

    command_line.action = CommandLine::Action::generate;
    const QString level = parser.value(options.generate);
    command_line.level = level_from_text(level);
    if (command_line.level == 0)
        return refused_without_window(unknown_level(level));
    if (parser.isSet(options.count)) {
        bool number = false;
        const QString count = parser.value(options.count);
        command_line.count = count.toULongLong(&number);
        // Drawn numbers have room for a million puzzles.
        if (!number || command_line.count == 0 || command_line.count > drawn_numbers)
            return refused_without_window(bad_count);
    }
    if (parser.isSet(options.seed)) {
        bool number = false;
        const QString seed = parser.value(options.seed);
        const quint64 first = seed.toULongLong(&number);
        if (!number || seed.startsWith(QLatin1Char('+')) || seed.startsWith(QLatin1Char('-'))
            || first > std::numeric_limits<quint64>::max() - (command_line.count - 1))
            return refused_without_window(bad_seed(seed));
        command_line.first_number = first;
    }
    return command_line;
}

quint64 first_generated_number(const CommandLine &command_line)
{
    return command_line.first_number
        ? *command_line.first_number
        : 1 + QRandomGenerator::global()->bounded(static_cast<quint32>(drawn_numbers - command_line.count + 1));
}

int run_without_window(const CommandLine &command_line)
{
    return command_line.action == CommandLine::Action::generate ? generate(command_line) : check(command_line);
}

} // namespace InferencniModul
