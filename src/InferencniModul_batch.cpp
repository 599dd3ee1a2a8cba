// Work without a window, for teachers, setters and scripts: --generate prints
// new puzzles as 81-character lines, --check prints a line of JSON about
// every puzzle of a file, and --steps one with a person's path through it.

#include "InferencniModul_batch.h"

#include "BazeZnalosti_techniques.h"
#include "InferencniModul_check.h"
#include "InferencniModul_standard_output.h"
#include "KomunikacniModul_texts.h"

#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// a + b in decimal, also beyond the largest 64-bit number.
QString sum_in_decimal(quint64 a, quint64 b)
{
    const quint64 low = a + b;
    if (low >= a)
        return QString::number(low);
    // 2^64 + low, added digit by digit.
    const QString power = QStringLiteral("18446744073709551616");
    const QString rest = QString::number(low).rightJustified(power.size(), QLatin1Char('0'));
    QString sum;
    int carry = 0;
    for (int i = power.size() - 1; i >= 0; --i) {
        const int digit = (power[i].unicode() - u'0') + (rest[i].unicode() - u'0') + carry;
        sum.prepend(QChar(u'0' + digit % 10));
        carry = digit / 10;
    }
    if (carry > 0)
        sum.prepend(QChar(u'0' + carry));
    return sum;
}

// The numbers of the puzzles --generate draws itself when the command line
// gives none: as the window draws them.
constexpr quint64 drawn_numbers = 999999;

// A setter's check stops looking for a smallest set of givens to blame after
// this many rounds of its search (about a second's work), and reports none.
constexpr int smallest_blame_rounds = 2000;

// A puzzle whose path needs a technique rarer than this among random
// puzzles (a jellyfish, a hidden quad) is not looked for any longer: about
// fifteen seconds of attempts.
constexpr int attempts_for_a_technique = 5000;

int generate(const CommandLine &command_line)
{
    const quint64 first = first_generated_number(command_line);
    const auto level = static_cast<BazeZnalosti::Level>(command_line.level);
    StandardOutput output;
    for (quint64 i = 0; i < command_line.count; ++i) {
        std::optional<BazeDat::Board> puzzle;
        if (command_line.technique < 0) {
            puzzle = BazeZnalosti::generate_puzzle(level, first + i);
        } else {
            const auto technique = static_cast<BazeZnalosti::Technique>(command_line.technique);
            int attempts = 0;
            puzzle = BazeZnalosti::generate_puzzle_with(level, technique, first + i,
                                                        [&attempts] { return ++attempts <= attempts_for_a_technique; });
            if (!puzzle) {
                output.finish(EXIT_SUCCESS);
                const QString id = QString::fromLatin1(BazeZnalosti::technique_id(technique).data());
                std::fputs((KomunikacniModul::technique_not_found(id, command_line.level) + QLatin1Char('\n'))
                               .toLocal8Bit()
                               .constData(),
                           stderr);
                return EXIT_FAILURE;
            }
        }
        QByteArray digits;
        for (int digit : *puzzle)
            digits += static_cast<char>('0' + digit);
        if (!output.write_line(digits))
            break;
    }
    return output.finish(EXIT_SUCCESS);
}

// The file --check reads: standard input for "-", else a regular file only,
// opened without waiting; a device, a FIFO, a folder or a socket is refused
// before anything is read from it.
class CheckInput : public QIODevice
{
public:
    enum class Opened { yes, not_readable, not_regular_file };

    Opened open_path(const QString &path)
    {
        if (path == QLatin1String("-")) {
            descriptor = STDIN_FILENO;
        } else {
            descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (descriptor < 0)
                return Opened::not_readable;
            owned = true;
            struct stat status;
            if (::fstat(descriptor, &status) != 0)
                return Opened::not_readable;
            if (!S_ISREG(status.st_mode))
                return Opened::not_regular_file;
        }
        return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? Opened::yes : Opened::not_readable;
    }

    ~CheckInput() override
    {
        if (owned)
            ::close(descriptor);
    }

    bool isSequential() const override { return true; }

protected:
    // What one read gives, as soon as there is any: a reader of a pipe gets
    // each line as it comes. 0 only at the end.
    qint64 readData(char *data, qint64 size) override
    {
        for (;;) {
            const ssize_t got = ::read(descriptor, data, static_cast<std::size_t>(size));
            if (got >= 0)
                return got;
            if (errno != EINTR)
                return -1;
        }
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int descriptor = -1;
    bool owned = false;
};

// Reads the file of --check or --steps and writes json of every puzzle in
// it; the exit code.
int each_puzzle(const CommandLine &command_line, const std::function<QByteArray(const BazeDat::Board &, qint64)> &json)
{
    const QString &path = command_line.check_file;
    const bool standard_input = path == QLatin1String("-");
    const auto refuse = [](const QString &message) {
        std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    };
    CheckInput input;
    switch (input.open_path(path)) {
    case CheckInput::Opened::yes:
        break;
    case CheckInput::Opened::not_readable:
        return refuse(KomunikacniModul::check_file_not_readable(path));
    case CheckInput::Opened::not_regular_file:
        return refuse(KomunikacniModul::check_file_not_regular(path));
    }

    StandardOutput output;
    bool every_line_read = true;
    bool writing = true;
    const auto take = [&](const CheckedLine &line) {
        if (!writing)
            return;
        if (!line.board)
            every_line_read = false;
        writing = output.write_line(line.board ? json(*line.board, line.line)
                                               : unreadable_line_json(line.line, line.text, line.cut));
    };
    // Once the output takes nothing more, nothing more is read.
    const bool read = read_puzzles_to_check(input, standard_input ? QString() : path, take,
                                            [&writing] { return writing; });
    const int status = output.finish(read && every_line_read ? EXIT_SUCCESS : EXIT_FAILURE);
    if (!read && status == EXIT_FAILURE)
        return refuse(KomunikacniModul::check_file_not_readable(path));
    return status;
}

int check(const CommandLine &command_line)
{
    BazeZnalosti::Sudoku sudoku;
    return each_puzzle(command_line, [&sudoku](const BazeDat::Board &board, qint64 line) {
        int rounds = 0;
        const auto examination = BazeZnalosti::examine_puzzle(sudoku, board,
                                                              [&rounds] { return ++rounds <= smallest_blame_rounds; });
        return examination_json(examination, line);
    });
}

int steps(const CommandLine &command_line)
{
    return each_puzzle(command_line, [](const BazeDat::Board &board, qint64 line) {
        return path_json(board, BazeZnalosti::human_path(board), line);
    });
}

} // namespace

bool BatchOptions::asked_for(const QCommandLineParser &parser) const
{
    return parser.isSet(generate) || parser.isSet(count) || parser.isSet(seed) || parser.isSet(check)
        || parser.isSet(steps) || parser.isSet(technique);
}

BatchOptions add_batch_options(QCommandLineParser &parser)
{
    using namespace KomunikacniModul;
    BatchOptions options{
        QCommandLineOption(QStringLiteral("generate"), generate_option_description, generate_option_value),
        QCommandLineOption(QStringLiteral("count"), count_option_description, count_option_value),
        QCommandLineOption(QStringLiteral("seed"), seed_option_description, seed_option_value),
        QCommandLineOption(QStringLiteral("check"), check_option_description, check_option_value),
        QCommandLineOption(QStringLiteral("steps"), steps_option_description, steps_option_value),
        QCommandLineOption(QStringLiteral("technique"), technique_option_description, technique_option_value),
    };
    parser.addOptions({options.generate, options.count, options.seed, options.technique, options.check, options.steps});
    return options;
}

CommandLine read_batch_options(const QCommandLineParser &parser, const BatchOptions &options)
{
    using namespace KomunikacniModul;
    const bool generating = parser.isSet(options.generate);
    const bool checking = parser.isSet(options.check) || parser.isSet(options.steps);
    if (parser.isSet(options.steps) && (generating || parser.isSet(options.check)))
        return refused_without_window(one_batch_option);
    if (generating && checking)
        return refused_without_window(generate_and_check_together);
    if (!generating && parser.isSet(options.technique))
        return refused_without_window(technique_needs_generate);
    if (!generating && !checking)
        return refused_without_window(option_needs_generate);
    if (!parser.positionalArguments().isEmpty())
        return refused_without_window(batch_takes_no_file);

    CommandLine command_line;
    if (checking) {
        if (parser.isSet(options.count) || parser.isSet(options.seed))
            return refused_without_window(option_needs_generate);
        const bool steps = parser.isSet(options.steps);
        command_line.action = steps ? CommandLine::Action::steps : CommandLine::Action::check;
        command_line.check_file = parser.value(steps ? options.steps : options.check);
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
        if (!number || seed.startsWith(QLatin1Char('+')) || seed.startsWith(QLatin1Char('-')))
            return refused_without_window(bad_seed(seed));
        if (first > std::numeric_limits<quint64>::max() - (command_line.count - 1))
            return refused_without_window(last_number_too_large(sum_in_decimal(first, command_line.count - 1)));
        command_line.first_number = first;
    }
    if (parser.isSet(options.technique)) {
        const QString id = parser.value(options.technique);
        const auto technique = BazeZnalosti::technique_from_id(id.toStdString());
        if (!technique)
            return refused_without_window(unknown_technique(id));
        if (BazeZnalosti::tier_of(*technique) > command_line.level)
            return refused_without_window(technique_above_level(id, command_line.level));
        command_line.technique = static_cast<int>(*technique);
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
    switch (command_line.action) {
    case CommandLine::Action::generate:
        return generate(command_line);
    case CommandLine::Action::steps:
        return steps(command_line);
    default:
        return check(command_line);
    }
}

} // namespace InferencniModul
