#include "boards.h"

// Private to the knowledge base: its completion tests and search figures.
#include "BazeZnalosti_private.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <numeric>

namespace Boards {

using BazeZnalosti::ExactCompletionTest;

Board parse(const char *text)
{
    Board board{};
    for (std::size_t i = 0; i < board.size() && text[i]; ++i)
        board[i] = (text[i] >= '1' && text[i] <= '9') ? text[i] - '0' : 0;
    return board;
}

QString format(const Board &board)
{
    QString text;
    for (int value : board)
        text += QString::number(value);
    return text;
}

QString coordinate(int field) { return QChar(QLatin1Char(char('A' + field % 9))) + QString::number(field / 9); }

QByteArray rows_of(const Board &board, const QByteArray &line_end, const QByteArray &row_suffix)
{
    QByteArray text;
    for (int row = 0; row < 9; ++row) {
        QByteArrayList pieces;
        for (int column = 0; column < 9; ++column)
            pieces << QByteArray::number(board[static_cast<std::size_t>(row * 9 + column)]);
        text += pieces.join(' ') + row_suffix + line_end;
    }
    return text;
}

QString write_file(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

namespace {

// A row of nine fields by a pattern; the board's row filled.
bool plain_row(const QString &line, int row, Board &board)
{
    static const QRegularExpression fields(QStringLiteral("\\A[0-9.]{9}\\z"));
    if (!fields.match(line).hasMatch())
        return false;
    for (int column = 0; column < 9; ++column)
        board[static_cast<std::size_t>(row * 9 + column)] =
            line[column] == QLatin1Char('.') ? 0 : line[column].digitValue();
    return true;
}

bool plain_notes_row(const QString &line)
{
    static const QRegularExpression cell(QStringLiteral("\\A(\\.|[1-9]+)\\z"));
    const QStringList cells = line.simplified().split(QLatin1Char(' '));
    if (cells.size() != 9)
        return false;
    for (const QString &text : cells) {
        if (!cell.match(text).hasMatch())
            return false;
        for (const QChar digit : text)
            if (text.count(digit) > 1)
                return false;
    }
    return true;
}

// The .sdk form by its lines: header lines, then nine rows or the sections
// of a saved game.
std::optional<Board> plain_sdk(const QStringList &all_lines)
{
    QStringList lines;
    for (const QString &line : all_lines)
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    int at = 0;
    while (at < lines.size() && lines[at].startsWith(QLatin1Char('#')))
        ++at;
    lines = lines.mid(at);
    Board puzzle{};
    const auto is_section = [](const QString &line) {
        return line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
    };
    if (lines.isEmpty() || !is_section(lines.front())) {
        if (lines.size() != 9)
            return std::nullopt;
        for (int row = 0; row < 9; ++row)
            if (!plain_row(lines[row], row, puzzle))
                return std::nullopt;
        return puzzle;
    }
    QStringList seen;
    std::optional<Board> state;
    bool has_puzzle = false;
    for (int k = 0; k < lines.size();) {
        QString name = lines[k].mid(1, lines[k].size() - 2).trimmed();
        ++k;
        for (const QString &known : {QStringLiteral("puzzle"), QStringLiteral("state"), QStringLiteral("pencilmarks")})
            if (name.compare(known, Qt::CaseInsensitive) == 0)
                name = known;
        if (name != QLatin1String("puzzle") && name != QLatin1String("state") && name != QLatin1String("pencilmarks")) {
            while (k < lines.size() && !is_section(lines[k]))
                ++k;
            continue;
        }
        if (seen.contains(name) || k + 9 > lines.size())
            return std::nullopt;
        seen << name;
        Board board{};
        for (int row = 0; row < 9; ++row) {
            const QString &line = lines[k + row];
            const bool ok = name == QLatin1String("pencilmarks") ? plain_notes_row(line) : plain_row(line, row, board);
            if (!ok)
                return std::nullopt;
        }
        k += 9;
        if (name == QLatin1String("puzzle")) {
            puzzle = board;
            has_puzzle = true;
        } else if (name == QLatin1String("state")) {
            state = board;
        }
        if (k < lines.size() && !is_section(lines[k]))
            return std::nullopt;
    }
    if (!has_puzzle)
        return std::nullopt;
    if (state)
        for (std::size_t field = 0; field < puzzle.size(); ++field)
            if (puzzle[field] != 0 && (*state)[field] != puzzle[field])
                return std::nullopt;
    return puzzle;
}

// A drawn grid whose rows each hold a bar: its lines with white space taken
// out, matched by patterns.
std::optional<Board> plain_grid(const QStringList &lines)
{
    static const QRegularExpression rule(QStringLiteral("\\A[-=+*|]*[-=][-=+*|]*\\z"));
    Board board{};
    int rows = 0;
    for (QString line : lines) {
        line = line.simplified().remove(QLatin1Char(' '));
        if (line.isEmpty() || rule.match(line).hasMatch())
            continue;
        if (!line.contains(QLatin1Char('|')) || rows == 9 || !plain_row(line.remove(QLatin1Char('|')), rows, board))
            return std::nullopt;
        ++rows;
    }
    if (rows != 9)
        return std::nullopt;
    return board;
}

} // namespace

PlainReading read_plainly(const QByteArray &content)
{
    static const QRegularExpression integer(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    QString text = QTextCodec::codecForLocale()->toUnicode(content);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    PlainReading reading;
    bool rejected = false;
    std::size_t count = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList pieces = line.split(QLatin1Char(' '));
        if (pieces.size() != 9)
            continue;
        for (const QString &piece : pieces) {
            const QString number = piece.trimmed();
            bool ok = integer.match(number).hasMatch();
            const int value = ok ? number.toInt(&ok, 10) : -1;
            if (!ok || value < 0 || value > 9 || count == reading.board.size())
                rejected = true;
            else
                reading.board[count++] = value;
        }
    }
    reading.loads = !rejected && count == reading.board.size();
    reading.nine_rows = reading.loads;

    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bytes.replace("\r\n", "\n").replace('\r', '\n');
    QByteArrayList lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        lines.removeLast();
    static const QRegularExpression blank(QStringLiteral("\\A[ \\t\\x0B\\x0C]*\\z"));
    static const QRegularExpression comment(QStringLiteral("\\A[ \\t\\x0B\\x0C]*#"));
    static const QRegularExpression puzzle(QStringLiteral("\\A[ \\t\\x0B\\x0C]*([0-9.]{81})([ \\t\\x0B\\x0C].*)?\\z"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (int number = 0; number < lines.size(); ++number) {
        const QString line = QString::fromLatin1(lines[number].constData(), lines[number].size());
        const QRegularExpressionMatch match = puzzle.match(line);
        if (match.hasMatch())
            reading.collection.push_back(parse(match.captured(1).toLatin1().constData()));
        else if (!blank.match(line).hasMatch() && !comment.match(line).hasMatch())
            reading.skipped_lines.push_back(number + 1);
    }
    if (!reading.loads && !reading.collection.empty()) {
        reading.loads = true;
        reading.board = reading.collection.front();
    }
    if (!reading.loads && reading.collection.empty() && content.size() <= 64 * 1024) {
        const QStringList text_lines = text.split(QLatin1Char('\n'));
        // A byte order mark the decoding left is no .sdk line.
        std::optional<Board> whole = plain_sdk(text.startsWith(QChar(0xFEFF)) ? text.mid(1).split(QLatin1Char('\n'))
                                                                              : text_lines);
        reading.sdk = whole.has_value();
        if (!whole)
            whole = plain_grid(text_lines);
        reading.loads = whole.has_value();
        reading.drawn_grid = whole.has_value() && !reading.sdk;
        if (whole)
            reading.board = *whole;
    }
    return reading;
}

Board sample() { return parse("530070000600195000098000060800060003400803001700020006060000280000419005000080079"); }

QStringList sample_sequence()
{
    return QStringLiteral(
               "E4 5, B4 2, H4 9, C4 6, G4 7, D5 9, D3 7, E6 3, E2 4, F2 2, D0 6, F0 8, A2 1, D2 3, G2 5, I2 7, "
               "G3 4, F3 1, B3 5, C3 9, H3 2, B5 1, C5 3, F5 4, G5 8, G1 3, H1 4, H0 1, G0 9, I0 2, C0 4, B1 7, "
               "C1 2, I1 8, H5 5, A6 9, D6 5, F6 7, C6 1, I6 4, B7 8, C7 7, G7 6, H7 3, A7 2, A8 3, B8 4, C8 5, "
               "D8 2, F8 6, G8 1")
        .split(QStringLiteral(", "));
}

Board empty() { return Board{}; }

Board solved_sample()
{
    return parse("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
}

Board solved_empty()
{
    return parse("123456789456789123789123456231674895875912364694538217317265948542897631968341572");
}

Board no_place_for_one()
{
    Board board{};
    for (int field : {0, 12, 33, 70})
        board[static_cast<std::size_t>(field)] = 1;
    board[26] = 5;
    return board;
}

Board field_zero_blocked()
{
    Board board{};
    for (int field = 1; field <= 8; ++field)
        board[static_cast<std::size_t>(field)] = field;
    board[9] = 9;
    return board;
}

Board four_in_field_zero()
{
    Board board{};
    board[0] = 4;
    return board;
}

Board blocked_solution(bool with_six_emptied)
{
    Board board = solved_empty();
    board[0] = 0;
    board[15] = 0;
    board[9] = 1;
    if (with_six_emptied)
        board[6] = 0;
    return board;
}

Board nineteen_digits()
{
    return parse("009000080"
                 "100800070"
                 "300000000"
                 "000001039"
                 "010000050"
                 "080075000"
                 "000200000"
                 "900400502"
                 "000000000");
}

std::vector<NamedBoard> famous()
{
    std::vector<NamedBoard> boards;
    QFile file(QStringLiteral(SUDOKU_PUZZLES_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return boards;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.size() < 81)
            continue;
        const QByteArray digits = line.left(81).toLatin1();
        boards.push_back({line.mid(82).trimmed(), parse(digits.constData())});
    }
    return boards;
}

Board famous_board(const QString &name)
{
    for (const NamedBoard &named : famous())
        if (named.name == name)
            return named.board;
    qFatal("no puzzle named %s in %s", qPrintable(name), SUDOKU_PUZZLES_FILE);
}

std::vector<NamedBoard> question_climbed_boards()
{
    return {
        {QStringLiteral("smallest set to blame: a set of 7"),
         parse("308074290427096803006300074100025307009030050084100069900017685000603002701400000")},
        {QStringLiteral("smallest set to blame: another set of 7"),
         parse("043006150500879020902540807000700004068093000137605000020010408050004236006920701")},
        {QStringLiteral("proposal: many solutions, no single given"),
         parse("050000007740090000038000000000540000000700000004000000010000000820060000000057000")},
        {QStringLiteral("removable givens: one solution"),
         parse("000000039000001005003050800008090006070002000100400000009080050020000600480700000")},
        {QStringLiteral("hint: several solutions, a long guarded search"),
         parse("006000000001000008000000000000090003300010000060030104600000000930000001010000300")},
        {QStringLiteral("givens to blame: no solution"),
         parse("000000020009800000001000008000000000007000000000000000000000000000071009000090071")},
        {QStringLiteral("count: one solution"),
         parse("000000012000082003002300400001800005060070820000009000008500000900040500470006000")},
    };
}

std::vector<NamedBoard> smallest_set_climbed_boards()
{
    // 400 steps each from the two boards above climbed for the question.
    return {
        {QStringLiteral("a set of 7"),
         parse("308074290020096803006300074100025307009030050084100069900012685005603002701500000")},
        {QStringLiteral("a set of 8"),
         parse("043806150800379020900540867000782004068093000137605000020000408050004236006920701")},
        {QStringLiteral("another set of 8"),
         parse("308071290427096800006380174100025307009030050084100069900017685000603002751400003")},
    };
}

std::vector<TrapBoard> plain_search_traps()
{
    return {
        {QStringLiteral("2,345,840,117 plain assignments, no solution"),
         parse("000000400006000300001000000000000040000100000007000200000050070560000000000207000"), false, 2345840117},
        {QStringLiteral("1,133,267,461 plain assignments, no solution"),
         parse("008000050000000000000000027705000000000073900000205000000000005000000000900004000"), false, 1133267461},
        {QStringLiteral("500,569,543 plain assignments, solvable"),
         parse("006000000000000000507100000100000000000007020000000001000700000982004030000000000"), true, 500569543},
        {QStringLiteral("72,390,551 plain assignments, no solution"),
         famous_board(QStringLiteral("no-solution-17-givens")), false, 72390551},
    };
}

std::vector<TrapBoard> completion_search_traps()
{
    return {
        {QStringLiteral("17 givens, many solutions"), famous_board(QStringLiteral("many-solutions-17-givens")), true,
         4599123},
        {QStringLiteral("190 plain assignments, solvable"),
         parse("000000006001005300400200100000000000000000000000000000000000703300000001005000600"), true, 190},
        {QStringLiteral("373 plain assignments, solvable"),
         parse("000000030924000000800000000000000200000000050050009000008000000000100502003000000"), true, 373},
        {QStringLiteral("18,491,032 plain assignments, no solution"),
         parse("000200000000000009800700000000000100000000307000100006000003000172000000000005000"), false, 18491032},
        {QStringLiteral("17 givens and three more, no solution"),
         parse("030006000059000008261008000045000000003000000006003054000325006000000000000000000"), false, 4599058},
    };
}

bool solve(BazeZnalosti::Sudoku &sudoku, const Board &board)
{
    // Some tests read the working board after a solve, as the window leaves it.
    BazeDat::sudoku = board;
    return sudoku.solve(board) == BazeZnalosti::Sudoku::Outcome::solved;
}

std::unique_ptr<BazeZnalosti::Sudoku> solved(const Board &board)
{
    auto sudoku = std::make_unique<BazeZnalosti::Sudoku>();
    if (!solve(*sudoku, board))
        return nullptr;
    return sudoku;
}

Board solution_of(const Board &puzzle)
{
    const auto sudoku = solved(puzzle);
    if (!sudoku)
        return Board{};
    return sudoku->graph.board();
}

QString compare_searches(const BazeZnalosti::Sudoku &guarded, const BazeZnalosti::Sudoku &plain)
{
    if (guarded.stack != plain.stack)
        return QStringLiteral("stacks differ");
    if (guarded.number_of_filled_fields != plain.number_of_filled_fields)
        return QStringLiteral("filled counts differ");
    if (guarded.possible_colors != plain.possible_colors)
        return QStringLiteral("candidate lists differ");
    for (std::size_t i = 0; i < 81; ++i) {
        const auto &a = guarded.graph.nodes[i];
        const auto &b = plain.graph.nodes[i];
        if (a.value != b.value || a.defined != b.defined)
            return QStringLiteral("field %1 differs").arg(i);
    }
    if (guarded.statistics().forward_assignments > plain.statistics().forward_assignments)
        return QStringLiteral("the guarded search made more assignments");
    return {};
}

Board random_solution(std::mt19937 &random)
{
    // Relabel the digits, permute rows within bands, bands, columns within
    // stacks and stacks of a known solution, and maybe transpose it.
    const Board base = solved_sample();
    std::array<int, 10> digit{};
    std::iota(digit.begin(), digit.end(), 0);
    std::shuffle(digit.begin() + 1, digit.end(), random);

    auto permutation = [&random]() {
        std::array<std::size_t, 3> bands = {0, 1, 2};
        std::shuffle(bands.begin(), bands.end(), random);
        std::array<std::size_t, 9> order{};
        for (std::size_t band = 0; band < 3; ++band) {
            std::array<std::size_t, 3> inner = {0, 1, 2};
            std::shuffle(inner.begin(), inner.end(), random);
            for (std::size_t i = 0; i < 3; ++i)
                order[band * 3 + i] = bands[band] * 3 + inner[i];
        }
        return order;
    };
    const auto rows = permutation();
    const auto columns = permutation();
    const bool transpose = random() % 2;

    Board board{};
    for (std::size_t r = 0; r < 9; ++r)
        for (std::size_t c = 0; c < 9; ++c) {
            const std::size_t source = transpose ? columns[c] * 9 + rows[r] : rows[r] * 9 + columns[c];
            board[r * 9 + c] = digit[static_cast<std::size_t>(base[source])];
        }
    return board;
}

bool related(int a, int b)
{
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3));
}

std::vector<int> free_digits(const Board &board, int field)
{
    std::vector<int> digits;
    for (int digit = 1; digit <= 9; ++digit) {
        bool free = true;
        for (int other = 0; other < 81 && free; ++other)
            free = !(Boards::related(field, other) && board[static_cast<std::size_t>(other)] == digit);
        if (free)
            digits.push_back(digit);
    }
    return digits;
}

Board random_consistent_board(std::mt19937 &random, int digits)
{
    // Digits dropped one by one into random fields where they break no rule;
    // such a board may or may not have a solution.
    Board board{};
    int placed = 0;
    int attempts = 0;
    while (placed < digits && attempts < 10000) {
        ++attempts;
        const int field = static_cast<int>(random() % 81);
        const int value = static_cast<int>(random() % 9) + 1;
        int &cell = board[static_cast<std::size_t>(field)];
        if (cell != 0)
            continue;
        bool clash = false;
        for (int other = 0; other < 81 && !clash; ++other) {
            clash = related(field, other) && board[static_cast<std::size_t>(other)] == value;
        }
        if (clash)
            continue;
        cell = value;
        ++placed;
    }
    return board;
}

bool has_unique_solution(const Board &board)
{
    const auto solution = ExactCompletionTest::find(board);
    if (!solution)
        return false;
    for (std::size_t field = 0; field < 81; ++field) {
        if (board[field] != 0)
            continue;
        for (int value = 1; value <= 9; ++value) {
            if (value == (*solution)[field])
                continue;
            Board other = board;
            other[field] = value;
            if (ExactCompletionTest::exists(other))
                return false;
        }
    }
    return true;
}

Board mistyped_solution(std::mt19937 &random, int wrong)
{
    Board board = random_solution(random);
    for (int k = 0; k < 36; ++k)
        board[random() % 81] = 0;
    for (int changed = 0; changed < wrong;) {
        const auto field = static_cast<std::size_t>(random() % 81);
        const int digit = static_cast<int>(random() % 9) + 1;
        if (board[field] == 0 || board[field] == digit)
            continue;
        Board next = board;
        next[field] = digit;
        if (ExactCompletionTest::givens_clash(next))
            continue;
        board = next;
        ++changed;
    }
    return board;
}

Board random_unique_puzzle(std::mt19937 &random)
{
    Board board = random_solution(random);
    std::array<std::size_t, 81> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), random);
    // The board stays unique after emptying a field exactly when no other
    // digit in that field leads to a solution.
    for (std::size_t field : order) {
        const int value = board[field];
        bool unique = true;
        for (int other = 1; other <= 9 && unique; ++other) {
            if (other == value)
                continue;
            board[field] = other;
            unique = !ExactCompletionTest::exists(board);
        }
        board[field] = unique ? 0 : value;
    }
    return board;
}

std::vector<Board> generated_boards(std::mt19937 &random, int consistent, int puzzles)
{
    std::vector<Board> boards;
    for (int i = 0; i < consistent; ++i)
        boards.push_back(random_consistent_board(random, 14 + i % 17));
    for (int i = 0; i < puzzles; ++i) {
        const Board puzzle = random_unique_puzzle(random);
        boards.push_back(puzzle);
        std::vector<std::size_t> givens, blanks;
        for (std::size_t field = 0; field < 81; ++field)
            (puzzle[field] ? givens : blanks).push_back(field);
        Board changed = puzzle;
        const std::size_t field = givens[random() % givens.size()];
        changed[field] = changed[field] % 9 + 1;
        boards.push_back(changed);
        Board added = puzzle;
        added[blanks[random() % blanks.size()]] = int(random() % 9) + 1;
        boards.push_back(added);
    }
    return boards;
}

} // namespace Boards
