#include "KomunikacniModul_texts.h"

#include "BazeDat.h"

#include <algorithm>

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
const QString cell_solved_description = QStringLiteral("číslice doplněná programem");
const QString cell_empty_description = QStringLiteral("prázdné pole");
const QString command_line_description = QStringLiteral("Vyřeší sudoku a vysvětlí postup.");
const QString help_option_description = QStringLiteral("Vypíše tuto nápovědu.");
const QString version_option_description = QStringLiteral("Vypíše verzi programu.");
const QString basic_edition_takes_no_file =
    QStringLiteral("Základní vydání nenačítá sudoku ze souboru; soubor otevře plné vydání, sudoku_solver.");

const QString status_unique_solution = QStringLiteral("Sudoku má právě jedno řešení.");
const QString status_several_solutions =
    QStringLiteral("Sudoku má více než jedno řešení; zobrazeno je první nalezené.");
const QString status_no_blamed_digit =
    QStringLiteral("Sudoku nemá řešení, ani když se odebere kterékoli jedno zadané číslo.");
const QString copy_board_text = QStringLiteral("Kopírovat celé sudoku");
const QString back_to_puzzle_text = QStringLiteral("Zpět k zadání");

// A window for everyone: the undo history, pastes that say what they did,
// the marks in words, the names a screen reader reads and the search in the
// explanation.
const QString status_undone = QStringLiteral("Vráceno zpět.");
const QString status_redone = QStringLiteral("Znovu provedeno.");
const QString status_nothing_to_undo = QStringLiteral("Není co vrátit zpět.");
const QString status_nothing_to_redo = QStringLiteral("Není co znovu provést.");
const QString cell_clash_description = QStringLiteral("porušuje pravidla");
const QString cell_blamed_description = QStringLiteral("po jejím odebrání bude mít sudoku řešení");
const QString cell_explained_description = QStringLiteral("vysvětlované pole");
const QString cell_second_solution_description = QStringLiteral("v jiném řešení je zde jiná číslice");
const QString cell_removable_description = QStringLiteral("lze odebrat, řešení zůstane jediné");
const QString cell_smallest_blame_description =
    QStringLiteral("patří k nejmenšímu počtu zadaných čísel, po jejichž odebrání bude mít sudoku řešení");
const QString board_name = QStringLiteral("Sudoku");
const QString mode_box_name = QStringLiteral("Co vysvětlit");
const QString coordinate_box_name = QStringLiteral("Pole k vysvětlení");
const QString explanation_area_name = QStringLiteral("Vysvětlení");
const QString find_field_name = QStringLiteral("Hledat ve vysvětlení");
const QString find_action_text = QStringLiteral("Hledat ve vysvětlení");
const QString undo_action_text = QStringLiteral("Zpět");
const QString redo_action_text = QStringLiteral("Znovu");
const QString paste_refused_blank = QStringLiteral("Sudoku nebylo vloženo: vkládaný text je prázdný.");
const QString paste_refused_form = QStringLiteral("Sudoku nebylo vloženo: text nemá podobu zadání sudoku.");
const QString snapshot_explained_field = QStringLiteral("vysvětlované pole");
// Stepping through a solve, candidates, the hint and the rejected digits.
const QString first_step_text = QStringLiteral("První krok");
const QString previous_step_text = QStringLiteral("Předchozí krok");
const QString next_step_text = QStringLiteral("Další krok");
const QString last_step_text = QStringLiteral("Poslední krok");
const QString leave_step_view_text = QStringLiteral("Zpět k řešení");
const QString candidates_toggle_text = QStringLiteral("Možné číslice");
const QString hint_button_text = QStringLiteral("Nápověda");
const QString hint_clash =
    QStringLiteral("Nápovědu nelze dát: označená čísla porušují pravidla sudoku. Nejprve je opravte.");
const QString hint_no_solution = QStringLiteral("Nápovědu nelze dát: toto sudoku nemá řešení.");
const QString hint_solved = QStringLiteral("Sudoku je vyřešené, všechna pole jsou vyplněna.");
const QString cell_no_candidate_description = QStringLiteral("žádná možná číslice");
// Learning by playing.
const QString play_button_text = QStringLiteral("Hrát");
const QString end_game_text = QStringLiteral("Ukončit hru");
const QString game_menu_text = QStringLiteral("Hra");
const QString notes_mode_text = QStringLiteral("Poznámky");
const QString fill_notes_text = QStringLiteral("Vyplnit poznámky");
const QString check_game_text = QStringLiteral("Zkontrolovat");
const QString remove_notes_automatically_text = QStringLiteral("Mazat poznámky automaticky");
const QString show_errors_at_once_text = QStringLiteral("Ukazovat chyby hned");
const QString show_clock_text = QStringLiteral("Zobrazit čas");
const QString cell_entry_description = QStringLiteral("vaše číslice");
const QString cell_wrong_entry_description = QStringLiteral("chybná");
const QString cell_notes_without_solution_description = QStringLiteral("poznámky bez správné číslice");
const QString play_refused_clash =
    QStringLiteral("Hrát nelze: označená čísla porušují pravidla sudoku. Nejprve je opravte.");
const QString play_refused_no_solution = QStringLiteral("Hrát nelze: toto sudoku nemá řešení.");
const QString play_refused_several_solutions =
    QStringLiteral("Hrát nelze: sudoku má více než jedno řešení. Doplňte zadání, aby mělo jediné.");
const QString game_started_status = QStringLiteral(
    "Hra začala. Číslice pište do prázdných polí, poznámky s Ctrl nebo po stisku N; Ctrl+K zkontroluje.");
const QString game_ended_status =
    QStringLiteral("Hra skončila, vaše číslice jsou teď součástí zadání. Ctrl+Z hru vrátí.");
const QString game_resumed_status = QStringLiteral("Hra pokračuje.");
const QString game_solved = QStringLiteral("Sudoku je vyřešené.");
// Puzzles for learners and setters.
const QString new_puzzle_text = QStringLiteral("Nové sudoku");
const QString minimal_puzzle_note =
    QStringLiteral("Sudoku je minimální: bez kteréhokoli zadaného čísla by mělo více řešení.");
const QString second_solution_note = QStringLiteral("Malá číslice v rohu pole je z jiného řešení.");
const QString search_cancelled_note = QStringLiteral("Hledání bylo přerušeno.");
const QString cancel_text = QStringLiteral("Zrušit");
const QString generating_progress = QStringLiteral("Vytvářím nové sudoku…");
const QString smallest_blame_progress =
    QStringLiteral("Hledám nejmenší počet zadaných čísel, po jejichž odebrání bude mít sudoku řešení…");
const QString solution_notes_progress = QStringLiteral("Zkoumám další řešení a zadaná čísla sudoku…");
const QString blamed_givens_progress = QStringLiteral("Hledám zadaná čísla, kvůli kterým sudoku nemá řešení…");
const QString hint_progress = QStringLiteral("Hledám nápovědu…");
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

// "A0", "A0 a E1", "A0, E1 a H2".
QString list_of_fields(const std::vector<int> &fields)
{
    QString list;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            list += i + 1 == fields.size() ? QStringLiteral(" a ") : QStringLiteral(", ");
        list += get_field_coordinate(fields[i]);
    }
    return list;
}

// The step number right-aligned in two characters: " 1", "51".
QString step_number(int step) { return QStringLiteral("%1").arg(step, 2); }

} // namespace

QString status_blamed_digits(const std::vector<int> &fields)
{
    if (fields.size() == 1)
        return QStringLiteral("Sudoku bude mít řešení, když se odebere označené číslo v poli %1.")
            .arg(list_of_fields(fields));
    return QStringLiteral("Sudoku bude mít řešení, když se odebere kterékoli z označených čísel v polích %1.")
        .arg(list_of_fields(fields));
}

QString paste_refused_too_long(qsizetype characters)
{
    return QStringLiteral("Sudoku nebylo vloženo: text je na zadání sudoku příliš dlouhý (%1 znaků).")
        .arg(QString::number(characters));
}

QString paste_refused_character(const QString &character)
{
    return QStringLiteral("Sudoku nebylo vloženo: text obsahuje znak „%1“, který do zadání sudoku nepatří.")
        .arg(character);
}

QString paste_refused_number(int line, const QString &piece)
{
    return QStringLiteral("Sudoku nebylo vloženo: na %1. řádku textu je „%2“, a to není číslo od 0 do 9.")
        .arg(QString::number(line), piece);
}

QString paste_refused_count(int fields)
{
    // 1 pole, 2 až 4 pole, 5 a více polí.
    const QString noun = fields >= 1 && fields <= 4 ? QStringLiteral("pole") : QStringLiteral("polí");
    return QStringLiteral("Sudoku nebylo vloženo: text má %1 %2 místo 81.").arg(QString::number(fields), noun);
}

QString find_not_found(const QString &text) { return QStringLiteral("„%1“ se ve vysvětlení nenachází.").arg(text); }

QString snapshot_heading(const QString &coordinates)
{
    return QStringLiteral("Sudoku před řešením pole %1, po řádcích:").arg(coordinates);
}

QString snapshot_row(int row, const QStringList &entries)
{
    return QStringLiteral("Řádek %1: %2.").arg(QString::number(row), entries.join(QStringLiteral(", ")));
}

QString snapshot_empty_fields(int count)
{
    if (count == 1)
        return QStringLiteral("prázdné pole");
    if (count >= 2 && count <= 4)
        return QStringLiteral("%1 prázdná pole").arg(count);
    return QStringLiteral("%1 prázdných polí").arg(count);
}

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

QString step_of_steps(int step, int steps) { return QStringLiteral("Krok %1 z %2").arg(step).arg(steps); }

QString cell_candidates_description(const QString &digits) { return QStringLiteral("možné číslice %1").arg(digits); }

QString cell_rejected_description(const QString &digits) { return QStringLiteral("zavržené číslice %1").arg(digits); }

QString hint_shown_status(int field, int digit)
{
    return QStringLiteral(
               "Nápověda ukazuje první krok postupu. Dalším stiskem Nápovědy doplníte číslici %1 do pole %2.")
        .arg(QString::number(digit), get_field_coordinate(field));
}

QString cell_second_solution_digit_description(int digit)
{
    return QStringLiteral("v jiném řešení je zde číslice %1").arg(digit);
}

QString hint_written_status(int field, int digit)
{
    return QStringLiteral("Do pole %1 je doplněna číslice %2.")
        .arg(get_field_coordinate(field), QString::number(digit));
}

QString why_not_first_forced_step(int field, int digit)
{
    return QStringLiteral("pole %1 by muselo mít číslo %2").arg(get_field_coordinate(field), QString::number(digit));
}

QString why_not_next_forced_step(int field, int digit)
{
    return QStringLiteral("pole %1 číslo %2").arg(get_field_coordinate(field), QString::number(digit));
}

QString why_not_field_without_candidate(int field, bool after_steps)
{
    return (after_steps ? QStringLiteral("pole %1 by pak nemělo žádnou možnou číslici")
                        : QStringLiteral("pole %1 by nemělo žádnou možnou číslici"))
        .arg(get_field_coordinate(field));
}

QString why_not_digit_without_field(const QString &unit, int digit, bool after_steps)
{
    return (after_steps ? QStringLiteral("%1 by pak pro číslo %2 nezbylo žádné pole")
                        : QStringLiteral("%1 by pro číslo %2 nezbylo žádné pole"))
        .arg(unit, QString::number(digit));
}

QString why_not_row(int row) { return QStringLiteral("v řádku %1").arg(row); }

QString why_not_column(int column)
{
    if (column < 0 || column >= BazeDat::WIDTH_OF_PLAY_BOARD)
        return {};
    return QStringLiteral("ve sloupci %1").arg(QLatin1Char(BazeDat::alphabet[static_cast<std::size_t>(column)]));
}

QString why_not_box(int first_field, int last_field)
{
    return QStringLiteral("ve čtverci 3x3 %1–%2")
        .arg(get_field_coordinate(first_field), get_field_coordinate(last_field));
}

QString why_not_reason(const QStringList &forced_steps, const QString &dead_end)
{
    if (forced_steps.isEmpty())
        return dead_end;
    return forced_steps.join(QStringLiteral(", ")) + QStringLiteral(" a ") + dead_end;
}

QString why_not_line(int digit, int field, const QString &reason)
{
    return line(QStringLiteral("Číslo %1 v poli %2 nevede k řešení: %3.")
                    .arg(QString::number(digit), get_field_coordinate(field), reason));
}

QString why_not_only_full_search(int digit, int field)
{
    return line(QStringLiteral("Číslo %1 v poli %2 nevede k řešení; ukáže to až úplné prohledání.")
                    .arg(QString::number(digit), get_field_coordinate(field)));
}

} // namespace KomunikacniModul

namespace KomunikacniModul {

namespace {

const QString level_words[] = {QStringLiteral("lehké"), QStringLiteral("střední"), QStringLiteral("těžké"),
                               QStringLiteral("velmi těžké")};
const QString level_menu_entries[] = {QStringLiteral("Lehké"), QStringLiteral("Střední"), QStringLiteral("Těžké"),
                                      QStringLiteral("Velmi těžké")};
constexpr int number_of_levels = 4;

// Czech counts take one of three forms: 1 chybná číslice, 2-4 chybné
// číslice, 0 and 5 on chybných číslic (and so also 22 chybné, 25 chybných).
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

// The count with the form of its noun that the count takes, each form a
// template of "%1" and the noun.
QString counted(int count, const char *one, const char *few, const char *many)
{
    const char *form = many;
    switch (plural_form(count)) {
    case PluralForm::one:
        form = one;
        break;
    case PluralForm::few:
        form = few;
        break;
    case PluralForm::many:
        break;
    }
    return QString::fromUtf8(form).arg(count);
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

const QString person_path_heading = QStringLiteral("Postup člověka, technika za technikou:");

QString person_path_step(int step, const QString &sentence)
{
    return QStringLiteral("Krok %1: %2").arg(step).arg(sentence);
}

QString human_rating_note(int level, const QString &hardest, bool search_needed)
{
    if (search_needed)
        return QStringLiteral("Obtížnost: %1, techniky nestačí a je třeba zkoušet.").arg(level_word(level));
    // Within the sentence a name is written small, as a word is; a name of
    // letters, X-wing or XY-řetězec, keeps them.
    QString in_sentence = hardest;
    if (in_sentence.size() > 1 && in_sentence[1].isLower())
        in_sentence[0] = in_sentence[0].toLower();
    return QStringLiteral("Obtížnost: %1, nejtěžší potřebná technika: %2.").arg(level_word(level), in_sentence);
}

QString removable_givens_note(int count)
{
    // Each of them can go alone, not all of them at once.
    if (count == 1)
        return QStringLiteral("Sudoku není minimální: podtržené zadané číslo lze odebrat a řešení zůstane jediné.");
    return QStringLiteral("Sudoku není minimální: kterékoli z podtržených zadaných čísel (%1) lze odebrat samo a "
                          "řešení zůstane jediné.")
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

QString last_number_too_large(const QString &last_number)
{
    return QStringLiteral("Poslední sudoku by mělo číslo %1, větší než 18446744073709551615; zadejte menší --seed "
                          "nebo --count.")
        .arg(last_number);
}

QString check_file_not_readable(const QString &path)
{
    return QStringLiteral("Soubor „%1“ se nepodařilo přečíst.").arg(path);
}

QString check_file_not_regular(const QString &path)
{
    return QStringLiteral("„%1“ není obyčejný soubor, ale zařízení, roura, složka nebo socket; program z něj nečte. "
                          "Standardní vstup je „-“.")
        .arg(path);
}

QString output_not_written(const QString &reason)
{
    return QStringLiteral("Výstup se nepodařilo zapsat (%1).").arg(reason);
}

QString cell_notes_description(const QString &digits) { return QStringLiteral("poznámky %1").arg(digits); }

QString cell_corrected_entry_description(int digit)
{
    return QStringLiteral("vaše číslice %1 zde byla chybná").arg(digit);
}

QString check_result_status(int wrong_entries, int notes_without_solution)
{
    const QString wrong = counted(wrong_entries, "%1 chybná číslice", "%1 chybné číslice", "%1 chybných číslic");
    const QString notes = counted(notes_without_solution, "%1 pole s poznámkami bez správné číslice",
                                  "%1 pole s poznámkami bez správné číslice",
                                  "%1 polí s poznámkami bez správné číslice");
    if (wrong_entries == 0 && notes_without_solution == 0)
        return QStringLiteral("Kontrola: žádná chyba.");
    if (notes_without_solution == 0)
        return QStringLiteral("Kontrola: %1, poznámky bez chyby.").arg(wrong);
    if (wrong_entries == 0)
        return QStringLiteral("Kontrola: žádná chybná číslice, %1.").arg(notes);
    return QStringLiteral("Kontrola: %1 a %2.").arg(wrong, notes);
}

QString play_time(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    const QLatin1Char zero('0');
    if (seconds < 3600)
        return QStringLiteral("Čas: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("Čas: %1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

QString game_solved_in(qint64 milliseconds)
{
    return game_solved + QLatin1Char(' ') + play_time(milliseconds) + QLatin1Char('.');
}

} // namespace KomunikacniModul

namespace KomunikacniModul {

namespace {

const QString technique_names[] = {
    QStringLiteral("Nahá jednička"),
    QStringLiteral("Skrytá jednička"),
    QStringLiteral("Zamčené číslo ve čtverci"),
    QStringLiteral("Zamčené číslo v řádku či sloupci"),
    QStringLiteral("Nahá dvojice"),
    QStringLiteral("Nahá trojice"),
    QStringLiteral("Skrytá dvojice"),
    QStringLiteral("Skrytá trojice"),
    QStringLiteral("X-wing"),
    QStringLiteral("Mrakodrap"),
    QStringLiteral("Drak"),
    QStringLiteral("XY-wing"),
    QStringLiteral("W-wing"),
    QStringLiteral("XYZ-wing"),
    QStringLiteral("Swordfish"),
    QStringLiteral("Nahá čtveřice"),
    QStringLiteral("Jellyfish"),
    QStringLiteral("Skrytá čtveřice"),
    QStringLiteral("X-řetězec"),
    QStringLiteral("XY-řetězec"),
    QStringLiteral("Spor"),
    QStringLiteral("Prohledávání"),
};
constexpr int number_of_techniques = 22;

QString fields_listed(const std::vector<int> &fields)
{
    QStringList names;
    for (int field : fields)
        names << get_field_coordinate(field);
    return listed(names);
}

QString number(int value) { return QString::number(value); }

QString field(int index) { return get_field_coordinate(index); }

// "1 a 2", "2, 4 a 6": digits ascending.
QString digits_of(std::vector<int> digits)
{
    std::sort(digits.begin(), digits.end());
    QStringList names;
    for (int digit : digits)
        names << number(digit);
    return listed(names);
}

} // namespace

QString technique_name(int technique)
{
    return technique >= 0 && technique < number_of_techniques ? technique_names[technique] : QString();
}

QString listed(const QStringList &items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" a ") + items.back();
}

QString in_rows(const std::vector<int> &rows)
{
    QStringList names;
    for (int row : rows)
        names << number(row);
    return QStringLiteral("v řádcích %1").arg(listed(names));
}

QString in_columns(const std::vector<int> &columns)
{
    QStringList names;
    for (int column : columns)
        if (column >= 0 && column < BazeDat::WIDTH_OF_PLAY_BOARD)
            names << QString(QLatin1Char(BazeDat::alphabet[static_cast<std::size_t>(column)]));
    return QStringLiteral("ve sloupcích %1").arg(listed(names));
}

QString digit_from_fields(int digit, const std::vector<int> &fields)
{
    return (fields.size() == 1 ? QStringLiteral("%1 z pole %2") : QStringLiteral("%1 z polí %2"))
        .arg(number(digit), fields_listed(fields));
}

QString digits_from_field(const QString &digits, int field_index)
{
    return QStringLiteral("%1 z pole %2").arg(digits, get_field_coordinate(field_index));
}

QString removing(const QStringList &digits_from_fields)
{
    return QStringLiteral("odebereme %1").arg(listed(digits_from_fields));
}

QString naked_single_step(const QString &name, int field_index, int digit)
{
    return QStringLiteral("%1: pole %2 může mít jen číslo %3.").arg(name, field(field_index), number(digit));
}

QString hidden_single_step(const QString &name, const QString &unit, int digit, int field_index)
{
    return QStringLiteral("%1: %2 může číslo %3 stát jen v poli %4.")
        .arg(name, unit, number(digit), field(field_index));
}

QString locked_step(const QString &name, const QString &where, int digit, const QString &only, const QString &removed)
{
    return QStringLiteral("%1: %2 může číslo %3 stát jen %4, proto nebude jinde %4: %5.")
        .arg(name, where, number(digit), only, removed);
}

QString naked_subset_step(const QString &name, const std::vector<int> &fields, const QString &digits,
                          const QString &unit, const QString &removed)
{
    return QStringLiteral("%1: pole %2 mají jen čísla %3, proto nebudou jinde %4: %5.")
        .arg(name, fields_listed(fields), digits, unit, removed);
}

QString hidden_subset_step(const QString &name, const QString &unit, const QString &digits,
                           const std::vector<int> &fields, const QString &removed)
{
    return QStringLiteral("%1: %2 mohou čísla %3 stát jen v polích %4, proto v nich nebudou jiná čísla: %5.")
        .arg(name, unit, digits, fields_listed(fields), removed);
}

QString two_links_step(const QString &name, int digit, const QString &first, int a, int b, const QString &second, int c,
                       int e, const QString &shared, const QString &removed)
{
    return QStringLiteral("%1: %2 může číslo %3 stát jen v polích %4 a %5, %6 jen v polích %7 a %8; pole %4 a %7 "
                          "leží %9 a nemohou ho mít obě, proto ho má pole %5 nebo %8: %10.")
        .arg(name, first, number(digit), field(a), field(b), second, field(c), field(e), shared)
        .arg(removed);
}

QString xy_wing_step(const QString &name, int pivot, int a, int b, int x, int y, int z, const QString &removed)
{
    return QStringLiteral("%1: pole %2 má jen čísla %3, pole %4 jen čísla %5 a pole %6 jen čísla %7; ať má pole %2 "
                          "číslo %8, nebo %9, číslo %10 bude v poli %4 nebo %6: %11.")
        .arg(name, field(pivot), digits_of({x, y}), field(a), digits_of({x, z}), field(b), digits_of({y, z}),
             number(std::min(x, y)), number(std::max(x, y)))
        .arg(number(z), removed);
}

QString xyz_wing_step(const QString &name, int pivot, int a, int b, int x, int y, int z, const QString &removed)
{
    return QStringLiteral("%1: pole %2 má jen čísla %3, pole %4 jen čísla %5 a pole %6 jen čísla %7; ať má pole %2 "
                          "kterékoli z nich, číslo %8 bude v jednom z těchto tří polí: %9.")
        .arg(name, field(pivot), digits_of({x, y, z}), field(a), digits_of({x, z}), field(b), digits_of({y, z}),
             number(z), removed);
}

QString w_wing_step(const QString &name, int a, int b, int x, int y, const QString &unit, int p, int q,
                    const QString &removed)
{
    return QStringLiteral("%1: pole %2 a %3 mají jen čísla %4; %5 může číslo %6 stát jen v polích %7 a %8, pole %7 "
                          "vidí pole %2 a pole %8 pole %3, takže jedno z polí %2 a %3 má číslo %9: %10.")
        .arg(name, field(a), field(b), digits_of({x, y}), unit, number(x), field(p), field(q), number(y))
        .arg(removed);
}

QString x_chain_start(const QString &name, int digit, int start, int first_link)
{
    return QStringLiteral("%1 s číslem %2: nebude-li v poli %3, bude v poli %4")
        .arg(name, number(digit), field(start), field(first_link));
}

QString x_chain_link(int without, int with)
{
    return QStringLiteral(", pak ne v poli %1, a tak v poli %2").arg(field(without), field(with));
}

QString x_chain_end(int start, int end, const QString &removed)
{
    return QStringLiteral("; bude tedy v poli %1 nebo %2: %3.").arg(field(start), field(end), removed);
}

QString xy_chain_start(const QString &name, int start, int end_digit, int start_digit)
{
    return QStringLiteral("%1: nebude-li mít pole %2 číslo %3, bude mít %4")
        .arg(name, field(start), number(end_digit), number(start_digit));
}

QString xy_chain_link(int field_index, int digit)
{
    return QStringLiteral(", pak pole %1 číslo %2").arg(field(field_index), number(digit));
}

QString xy_chain_end(int end_digit, int start, int end, const QString &removed)
{
    return QStringLiteral("; číslo %1 tedy bude v poli %2 nebo %3: %4.")
        .arg(number(end_digit), field(start), field(end), removed);
}

QString contradiction_step(const QString &name, int field_index, int digit, const QString &reason)
{
    return QStringLiteral("%1: kdyby pole %2 mělo číslo %3, %4; odebereme tedy %3 z pole %2.")
        .arg(name, field(field_index), number(digit), reason);
}

QString search_step_text(const QString &name, int fields)
{
    // 1 pole, 2 až 4 pole, 5 a více polí.
    const QString rest = fields == 1 ? QStringLiteral("zbylé pole")
        : fields >= 2 && fields <= 4 ? QStringLiteral("zbylá %1 pole").arg(fields)
                                     : QStringLiteral("zbylých %1 polí").arg(fields);
    return QStringLiteral("%1: žádná z technik už nepomůže; %2 doplní prohledávání, které zkouší číslice a při "
                          "neúspěchu se vrací.")
        .arg(name, rest);
}

const QString path_without_solution =
    QStringLiteral("Sudoku nemá řešení, proto postup končí tam, kam techniky došly, a spor nehledá.");
const QString path_of_several_solutions =
    QStringLiteral("Sudoku má více řešení; techniky došly, kam mohly, a zbytek doplnilo prohledávání jedním z nich.");
const QString steps_option_description =
    QStringLiteral("Vyřeší každé sudoku v souboru technikami jako člověk a o každém vypíše řádek JSON s kroky.");
const QString steps_option_value = QStringLiteral("soubor");
const QString technique_option_description =
    QStringLiteral("S volbou --generate: sudoku, jehož postup potřebuje danou techniku (například x_wing).");
const QString technique_option_value = QStringLiteral("technika");
const QString one_batch_option = QStringLiteral("Zadejte jen jednu z voleb --generate, --check a --steps.");
const QString technique_needs_generate = QStringLiteral("Volba --technique patří k volbě --generate.");

QString unknown_technique(const QString &text)
{
    return QStringLiteral("Neznámá technika „%1“; zadejte například naked_pair, x_wing nebo xy_chain.").arg(text);
}

QString technique_above_level(const QString &technique, int level)
{
    return QStringLiteral("Technika „%1“ patří k těžší obtížnosti než %2.").arg(technique, level_word(level));
}

QString technique_not_found(const QString &technique, int level)
{
    return QStringLiteral("Sudoku obtížnosti %1, jehož postup potřebuje techniku „%2“, se nepodařilo najít; tato "
                          "technika je mezi náhodnými sudoku příliš vzácná.")
        .arg(level_word(level), technique);
}

QString hint_technique(const QString &name, const QString &where) { return QStringLiteral("%1 %2.").arg(name, where); }

QString hint_locked_candidate(const QString &where) { return QStringLiteral("Zamčené číslo %1.").arg(where); }

QString around_field(int field_index) { return QStringLiteral("kolem pole %1").arg(field(field_index)); }

QString from_field(int field_index) { return QStringLiteral("od pole %1").arg(field(field_index)); }

QString with_digit(int digit) { return QStringLiteral("s číslem %1").arg(number(digit)); }

QString in_field(int field_index) { return QStringLiteral("v poli %1").arg(field(field_index)); }

QString hint_pattern(const std::vector<int> &fields)
{
    return (fields.size() == 1 ? QStringLiteral("Všimněte si pole %1.") : QStringLiteral("Všimněte si polí %1."))
        .arg(fields_listed(fields));
}

const QString hint_only_search =
    QStringLiteral("Žádná z technik už nepomůže, dál vede jen prohledávání. Jeho další krok:");

QString hint_wrong_entry(int field_index, int digit)
{
    return QStringLiteral("Číslice %1 v poli %2 je chybná: v řešení je tu jiná.")
        .arg(number(digit), field(field_index));
}

QString hint_notes_without_solution(int field_index)
{
    return QStringLiteral("V poznámkách pole %1 chybí číslice, kterou má pole v řešení.").arg(field(field_index));
}

const QString hint_next_shows_fields = QStringLiteral("Dalším stiskem Nápovědy uvidíte pole, o která jde.");
const QString hint_next_shows_step = QStringLiteral("Dalším stiskem Nápovědy uvidíte, co z nich plyne.");
const QString hint_next_removes = QStringLiteral("Dalším stiskem Nápovědy odeberete přeškrtnuté číslice.");

QString hint_next_places(int field_index, int digit)
{
    return QStringLiteral("Dalším stiskem Nápovědy doplníte číslici %1 do pole %2.")
        .arg(number(digit), field(field_index));
}

QString hint_next_erases(int field_index)
{
    return QStringLiteral("Dalším stiskem Nápovědy chybnou číslici z pole %1 smažete.").arg(field(field_index));
}

QString hint_next_refills(int field_index)
{
    return QStringLiteral("Dalším stiskem Nápovědy vrátíte do poznámek pole %1 všechny jeho možné číslice.")
        .arg(field(field_index));
}

QString hint_removed_status(const QStringList &digits_from_fields)
{
    return QStringLiteral("Odebráno: %1.").arg(listed(digits_from_fields));
}

QString hint_erased_status(int field_index, int digit)
{
    return QStringLiteral("Chybná číslice %1 z pole %2 je smazána.").arg(number(digit), field(field_index));
}

QString hint_refilled_status(int field_index)
{
    return QStringLiteral("Do poznámek pole %1 jsou vráceny všechny jeho možné číslice.").arg(field(field_index));
}

const QString algorithm_path_text = QStringLiteral("Postup algoritmu");
const QString person_path_text = QStringLiteral("Postup člověka");
const QString human_path_heading = QStringLiteral("Postup člověka k vyřešení sudoku je následující:");

QString human_path_line(int step, const QString &sentence)
{
    return line(QStringLiteral("Krok %1: %2").arg(step_number(step), sentence));
}

const QString practice_technique_text = QStringLiteral("Procvičit techniku…");
const QString practice_dialog_title = QStringLiteral("Procvičit techniku");
const QString practice_dialog_label = QStringLiteral("Technika, kterou chcete procvičit:");

QString practice_progress(const QString &technique)
{
    return QStringLiteral("Hledám sudoku, jehož postup potřebuje techniku „%1“…").arg(technique);
}

QString practice_status(const QString &technique)
{
    return QStringLiteral("Procvičujete techniku „%1“: hra je rozehraná až ke kroku, který ji potřebuje; Ctrl+H ho "
                          "ukáže.")
        .arg(technique);
}

} // namespace KomunikacniModul
