#include "KomunikacniModul_texts.h"

#include "BazeDat.h"

namespace KomunikacniModul {

const QString main_window_title = QStringLiteral("Řešitel sudoku");
const QString solve_button_text = QStringLiteral("ŘEŠIT");
const QString reset_button_text = QStringLiteral("RESET");
const QString explanation_button_text = QStringLiteral("VYSVĚTLIT");
const QString print_process = QStringLiteral("Postup");
const QString print_explanation_of_field_solution = QStringLiteral("Vysvětli řešení pole");
const QString error_no_solution = QStringLiteral("Toto sudoku nemá řešení.");
const QString error_bad_input =
    QStringLiteral("Toto sudoku nemá řešení, protože se v zadání objevuje porušení pravidel hry sudoku.");
const QString main_window_icon = QStringLiteral("Data/sudoku_icon.png");
const QString error_message_box_icon = QStringLiteral("Data/error_icon.png");
const QString actual_position = QStringLiteral("x");
const QString blank_field = QString(QChar(0x2002));
const QString cell_given_description = QStringLiteral("zadaná číslice");
const QString cell_solved_description = QStringLiteral("číslice doplněná řešitelem");
const QString cell_empty_description = QStringLiteral("prázdné pole");
const QString command_line_description = QStringLiteral("Vyřeší sudoku a vysvětlí postup.");
const QString help_option_description = QStringLiteral("Vypíše tuto nápovědu.");
const QString version_option_description = QStringLiteral("Vypíše verzi programu.");
const QString basic_edition_takes_no_file =
    QStringLiteral("Základní vydání nenačítá sudoku ze souboru; soubor otevře plné vydání, sudoku_solver.");

const QString status_unique_solution = QStringLiteral("Sudoku má právě jedno řešení.");
const QString status_several_solutions =
    QStringLiteral("Sudoku má více než jedno řešení; zobrazeno je první nalezené.");
const QString status_blamed_digits =
    QStringLiteral("Oranžová čísla: stačí odebrat kterékoli z nich a sudoku bude mít řešení.");
const QString status_no_blamed_digit =
    QStringLiteral("Sudoku nemá řešení, ani když se odebere kterékoli jedno zadané číslo.");
const QString copy_board_text = QStringLiteral("Kopírovat celé sudoku");
const QString back_to_puzzle_text = QStringLiteral("Zpět k zadání");

// Puzzles for learners and setters.
const QString new_puzzle_text = QStringLiteral("Nové sudoku");
const QString minimal_puzzle_note =
    QStringLiteral("Sudoku je minimální: bez kteréhokoli zadaného čísla by mělo více řešení.");
const QString second_solution_note = QStringLiteral("Malá číslice v rohu pole je z jiného řešení.");
const QString search_cancelled_note = QStringLiteral("Hledání bylo přerušeno.");
const QString generating_progress = QStringLiteral("Vytvářím nové sudoku…");
const QString smallest_blame_progress =
    QStringLiteral("Hledám nejmenší počet zadaných čísel, po jejichž odebrání bude mít sudoku řešení…");
const QString generate_option_description = QStringLiteral(
    "Vypíše nová sudoku dané obtížnosti (lehké, střední, těžké, velmi těžké nebo 1–4), každé jako řádek 81 číslic.");
const QString generate_option_value = QStringLiteral("obtížnost");
const QString count_option_description = QStringLiteral("Kolik sudoku vypsat (jinak jedno).");
const QString count_option_value = QStringLiteral("počet");
const QString seed_option_description =
    QStringLiteral("Číslo prvního sudoku; stejná obtížnost a stejné číslo dají vždy stejné sudoku.");
const QString seed_option_value = QStringLiteral("číslo");
const QString check_option_description =
    QStringLiteral("Posoudí každé sudoku v souboru (- je standardní vstup) a o každém vypíše řádek JSON.");
const QString check_option_value = QStringLiteral("soubor");
const QString generate_and_check_together = QStringLiteral("Zadejte buď --generate, nebo --check, ne obojí.");
const QString option_needs_generate = QStringLiteral("Volby --count a --seed patří k volbě --generate.");
const QString bad_count = QStringLiteral("Počet sudoku musí být celé číslo od 1 do 999999.");
const QString batch_takes_no_file = QStringLiteral("Volby --generate a --check neberou žádný další soubor.");
const QString line_not_a_puzzle =
    QStringLiteral("Řádek není sudoku: čeká se 81 znaků 0–9 nebo „.“, za nimi nejvýše mezera a název.");

namespace {

QString line(const QString &text) { return text + QLatin1Char('\n'); }

// The step number right-aligned in two characters: " 1", "51".
QString step_number(int step) { return QStringLiteral("%1").arg(step, 2); }

} // namespace

QString get_field_coordinate(int index)
{
    if (index < 0 || index >= BazeDat::NUMBER_OF_TILES)
        return {};
    const int column = index % BazeDat::WIDTH_OF_PLAY_BOARD;
    const int row = index / BazeDat::WIDTH_OF_PLAY_BOARD;
    return QLatin1Char(BazeDat::alphabet[static_cast<std::size_t>(column)]) + QString::number(row);
}

QString possible_only_one_number(int step, int coordinates, int value)
{
    return line(QStringLiteral("Krok %1: Do pole %2 lze doplnit pouze číslo %3. Doplníme tedy číslici %3.")
                    .arg(step_number(step), get_field_coordinate(coordinates), QString::number(value)));
}

QString possible_more_numbers(int step, int coordinates, const QString &values, int value)
{
    return line(QStringLiteral("Krok %1: Do pole %2 lze doplnit jedno z následujících číslic: %3. "
                               "Doplníme první zmíněnou číslici %4.")
                    .arg(step_number(step), get_field_coordinate(coordinates), values, QString::number(value)));
}

QString possible_more_numbers_some_tested(int step, int coordinates, const QString &values,
                                          const QString &tested_values, int value)
{
    return line(
        QStringLiteral("Krok %1: Do pole %2 lze doplnit jedno z následujících číslic: %3. "
                       "Algoritmus se pokusil projít číslice %4 a zjistil, že zvolil špatně. "
                       "Doplníme tedy číslici %5.")
            .arg(step_number(step), get_field_coordinate(coordinates), values, tested_values, QString::number(value)));
}

QString value_entered_by_user(const QString &coordinates, int value)
{
    return line(QStringLiteral("Hodnota pole %1 byla definována uživatelem číslem %2.")
                    .arg(coordinates, QString::number(value)));
}

QString sudoku_before_solution(const QString &coordinates, int step)
{
    return line(QStringLiteral("Sudoku před řešením pole %1 (Krok %2):").arg(coordinates, QString::number(step)));
}

QString get_explanation_for_no_color(const QString &where)
{
    return line(QStringLiteral("%1 není žádné číslo.").arg(where));
}

QString get_explanation_for_one_color(const QString &where, int color)
{
    return line(QStringLiteral("%1 je číslo %2.").arg(where, QString::number(color)));
}

QString get_explanation_for_more_colors(const QString &where, const QString &colors)
{
    return line(QStringLiteral("%1 jsou čísla %2.").arg(where, colors));
}

QString one_possible_color(int color)
{
    return line(
        QStringLiteral("Z předchozích informací vyplývá, že do zvoleného pole může být dosazeno pouze číslo %1.")
            .arg(color));
}

QString more_possible_colors(const QString &colors)
{
    return line(QStringLiteral("Z předchozích informací vyplývá, že do zvoleného pole mohou být dosazena čísla %1.")
                    .arg(colors));
}

QString what_algorithm_assigned_simple(int value)
{
    return line(QStringLiteral("Algoritmus doplnil do sudoku číslici %1.").arg(value));
}

QString what_algorithm_assigned_complicated(int value, const QString &other_values)
{
    return line(
        QStringLiteral("Algoritmus doplnil do sudoku číslici %1, protože při dosazení číslic %2 nenašel řešení.")
            .arg(QString::number(value), other_values));
}

} // namespace KomunikacniModul

namespace KomunikacniModul {

namespace {

const QString level_words[] = {QStringLiteral("lehké"), QStringLiteral("střední"), QStringLiteral("těžké"),
                               QStringLiteral("velmi těžké")};
const QString level_menu_entries[] = {QStringLiteral("Lehké"), QStringLiteral("Střední"), QStringLiteral("Těžké"),
                                      QStringLiteral("Velmi těžké")};
constexpr int number_of_levels = 4;

// Czech counts take one of three forms: 1 krok, 2-4 kroky, 0 and 5 on
// kroků (and so also 22 kroky, 25 kroků).
enum class PluralForm { one, few, many };
PluralForm plural_form(int count)
{
    const int last = count % 10;
    const int last_two = count % 100;
    if (count == 1)
        return PluralForm::one;
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14))
        return PluralForm::few;
    return PluralForm::many;
}

// "1 krok", "2 kroky", "5 kroků".
QString steps(int count)
{
    switch (plural_form(count)) {
    case PluralForm::one:
        return QStringLiteral("%1 krok").arg(count);
    case PluralForm::few:
        return QStringLiteral("%1 kroky").arg(count);
    case PluralForm::many:
        break;
    }
    return QStringLiteral("%1 kroků").arg(count);
}

// "1 chybná volba", "2 chybné volby", "5 chybných voleb".
QString wrong_choice_count(int count)
{
    switch (plural_form(count)) {
    case PluralForm::one:
        return QStringLiteral("%1 chybná volba").arg(count);
    case PluralForm::few:
        return QStringLiteral("%1 chybné volby").arg(count);
    case PluralForm::many:
        break;
    }
    return QStringLiteral("%1 chybných voleb").arg(count);
}

} // namespace

QString level_word(int level) { return level >= 1 && level <= number_of_levels ? level_words[level - 1] : QString(); }

QString level_menu_entry(int level)
{
    return level >= 1 && level <= number_of_levels ? level_menu_entries[level - 1] : QString();
}

namespace {

// Lower case without diacritics, so that a level typed on a keyboard without
// Czech letters is understood too.
QString plain_letters(const QString &text)
{
    QString plain;
    for (const QChar character : text.trimmed().toLower().normalized(QString::NormalizationForm_D))
        if (character.category() != QChar::Mark_NonSpacing)
            plain += character;
    return plain;
}

} // namespace

int level_from_text(const QString &text)
{
    const QString wanted = plain_letters(text);
    for (int level = 1; level <= number_of_levels; ++level)
        if (wanted == QString::number(level) || wanted == plain_letters(level_words[level - 1]))
            return level;
    return 0;
}

QString generated_puzzle_status(quint64 number, int level)
{
    return QStringLiteral("Sudoku č. %1, obtížnost %2.").arg(QString::number(number), level_word(level));
}

QString rating_note(int level, int choice_steps, int wrong_choices)
{
    if (choice_steps == 0)
        return QStringLiteral("Obtížnost: %1, v každém kroku jediná možná číslice.").arg(level_word(level));
    if (wrong_choices == 0)
        return QStringLiteral("Obtížnost: %1, %2 s více možnostmi, žádná chybná volba.")
            .arg(level_word(level), steps(choice_steps));
    return QStringLiteral("Obtížnost: %1, %2 s více možnostmi, z toho %3.")
        .arg(level_word(level), steps(choice_steps), wrong_choice_count(wrong_choices));
}

QString removable_givens_note(int count)
{
    return QStringLiteral("Sudoku není minimální: podtržená zadaná čísla (%1) lze odebrat a řešení zůstane jediné.")
        .arg(count);
}

QString single_given_proposal(const QString &coordinates, int digit)
{
    return QStringLiteral("Doplníte-li %1 do pole %2, bude mít sudoku jediné řešení.")
        .arg(QString::number(digit), coordinates);
}

QString several_givens_proposal(const QStringList &coordinates)
{
    // A long list would not fit the status bar; its first fields say enough.
    constexpr int fields_named = 8;
    QString fields = coordinates.mid(0, fields_named).join(QStringLiteral(", "));
    if (coordinates.size() > fields_named)
        fields += QStringLiteral(", …");
    return QStringLiteral("Jedno číslo nestačí; doplníte-li zobrazené číslice do polí %1 (celkem %2), bude mít "
                          "sudoku jediné řešení.")
        .arg(fields)
        .arg(coordinates.size());
}

QString smallest_blame_note(int count)
{
    return QStringLiteral("Stačí odebrat přeškrtnutá čísla, celkem %1, a sudoku bude mít řešení; méně jich nestačí.")
        .arg(count);
}

QString unknown_level(const QString &text)
{
    return QStringLiteral("Neznámá obtížnost „%1“; zadejte lehké, střední, těžké, velmi těžké nebo číslo 1–4.")
        .arg(text);
}

QString bad_seed(const QString &text)
{
    return QStringLiteral("Číslo sudoku „%1“ není celé číslo od 0 do 18446744073709551615.").arg(text);
}

QString check_file_not_readable(const QString &path)
{
    return QStringLiteral("Soubor „%1“ se nepodařilo přečíst.").arg(path);
}

} // namespace KomunikacniModul
