// The texts of the full edition's loading: its menu, its messages and the
// puzzle file argument of its command line. Built into the full edition
// only.

#include "KomunikacniModul_loading_texts.h"

#include "KomunikacniModul_texts.h"

namespace KomunikacniModul {

const QString load = QStringLiteral("Nahrát");
const QString form_device = QStringLiteral("Ze zařízení");
const QString default_sudoku = QStringLiteral("Ukázkové sudoku");
const QString invalid_file_format = QStringLiteral("Nevalidní formát vstupního souboru!");
const QString file_not_readable = QStringLiteral("Soubor se nepodařilo otevřít.");
const QString puzzle_file_argument = QStringLiteral("soubor");
const QString puzzle_file_argument_description =
    QStringLiteral("Textový soubor se sudoku, který se při spuštění načte stejně jako v nabídce Nahrát → Ze zařízení.");
const QString more_than_one_puzzle_file = QStringLiteral("Zadejte nejvýše jeden soubor se sudoku.");

// --- Puzzles in and out: collections, saving, printing and PDF -----------

const QString all_files_filter = QStringLiteral("Všechny soubory (*)");
const QString reading_file = QStringLiteral("Načítá se soubor…");
const QString preparing_document = QStringLiteral("Připravuje se dokument…");

const QString collection_menu = QStringLiteral("Sbírka");
const QString previous_puzzle = QStringLiteral("Předchozí sudoku");
const QString next_puzzle = QStringLiteral("Další sudoku");
const QString first_puzzle = QStringLiteral("První sudoku");
const QString last_puzzle = QStringLiteral("Poslední sudoku");

QString puzzle_position(qint64 position, qint64 count, const QString &name)
{
    const QString place = QStringLiteral("Sudoku %1 z %2").arg(position).arg(count);
    return name.isEmpty() ? place : place + QStringLiteral(" – ") + name;
}

QString named_puzzle(const QString &name) { return QStringLiteral("Sudoku – ") + name; }

QString skipped_line(qint64 line)
{
    return QStringLiteral("Řádek %1 souboru není sudoku, program ho vynechal.").arg(line);
}

QString skipped_lines(qint64 count, qint64 first_line)
{
    return QStringLiteral("Program vynechal řádky souboru, které nejsou sudoku: celkem %1, první z nich je řádek %2.")
        .arg(count)
        .arg(first_line);
}

const QString collection_changed =
    QStringLiteral("Sudoku se ze sbírky nepodařilo načíst, soubor se od otevření změnil. Otevřete ho znovu.");

const QString output_menu = QStringLiteral("Uložit a tisk");
const QString save_puzzle = QStringLiteral("Uložit sudoku…");
const QString save_dialog_title = QStringLiteral("Uložit sudoku");
const QString rows_filter = QStringLiteral("Sudoku v devíti řádcích (*.txt)");
const QString one_line_filter = QStringLiteral("Sudoku na jednom řádku (*.txt)");
const QString sdk_filter = QStringLiteral("Sudoku s názvem, formát SadMan (*.sdk)");
const QString puzzle_files_filter = QStringLiteral("Soubory se sudoku (*.txt *.sdk *.ss)");
const QString save_game_dialog_title = QStringLiteral("Uložit hru");
const QString saved_game_filter = QStringLiteral("Rozehraná hra (*.sdk)");

QString save_failed(const QString &path, const QString &reason)
{
    return QStringLiteral(
               "Sudoku se nepodařilo uložit do souboru %1 (%2). Pokud soubor už existoval, zůstal beze změny.")
        .arg(path, reason);
}

const QString write_cut_short = QStringLiteral("na disk se nezapsal celý obsah souboru");

QString output_is_input(const QString &path)
{
    return QStringLiteral("Do souboru %1 program nezapíše: je to soubor, ze kterého právě čte sudoku. "
                          "Zvolte jiné jméno.")
        .arg(path);
}

QString output_not_regular_file(const QString &path)
{
    return QStringLiteral("Do %1 program nezapíše: není to obyčejný soubor ani nové jméno souboru, ale složka, "
                          "zařízení, roura nebo socket.")
        .arg(path);
}

QString pdf_progress(qint64 done, qint64 total)
{
    return QStringLiteral("Dokument PDF: hotovo %1 z %2 sudoku.").arg(done).arg(total);
}

QString pdf_progress_percent(int percent, qint64 done, qint64 total)
{
    return QStringLiteral("Dokument PDF: %1 % (%2 z %3 sudoku)").arg(percent).arg(done).arg(total);
}

const QString output_became_special = QStringLiteral("místo souboru je teď složka, zařízení, roura nebo socket");

const QString print_puzzle = QStringLiteral("Tisk…");
const QString export_pdf = QStringLiteral("Exportovat do PDF…");
const QString print_collection = QStringLiteral("Tisk sbírky jako pracovního listu…");
const QString export_collection_pdf = QStringLiteral("Exportovat sbírku do PDF jako pracovní list…");
const QString export_new_worksheet = QStringLiteral("Exportovat pracovní list nových sudoku do PDF…");
const QString new_worksheet_title = QStringLiteral("Pracovní list nových sudoku");
const QString new_worksheet_level = QStringLiteral("Obtížnost:");
const QString new_worksheet_count = QStringLiteral("Počet sudoku:");
const QString print_field_explanations = QStringLiteral("Tisknout i vysvětlení všech polí");
const QString print_person_path = QStringLiteral("Tisknout i postup člověka");
const QString pdf_dialog_title = QStringLiteral("Exportovat do PDF");
const QString pdf_filter = QStringLiteral("Dokumenty PDF (*.pdf)");

QString pdf_failed(const QString &path, const QString &reason)
{
    return QStringLiteral("Dokument PDF se nepodařilo uložit do souboru %1 (%2).").arg(path, reason);
}

const QString print_failed = QStringLiteral("Tisk se nepodařil.");

const QString document_puzzle_heading = QStringLiteral("Zadání");
const QString document_solution_heading = QStringLiteral("Řešení");
const QString document_fields_heading = QStringLiteral("Vysvětlení řešení jednotlivých polí");

QString worksheet_puzzle(qint64 number, const QString &name)
{
    const QString puzzle = QStringLiteral("Sudoku %1").arg(number);
    return name.isEmpty() ? puzzle : puzzle + QStringLiteral(" – ") + name;
}

QString worksheet_solution(qint64 number) { return QStringLiteral("Řešení sudoku %1").arg(number); }

QStringList generated_worksheet_heading(int level)
{
    return {QStringLiteral("Pracovní list nových sudoku, obtížnost %1").arg(level_word(level)),
            QStringLiteral("Sudoku č. N vytvoří znovu příkaz sudoku_solver --generate %1 --seed N.").arg(level)};
}

QString generated_worksheet_puzzle(quint64 number) { return QStringLiteral("Sudoku č. %1").arg(number); }

QString generated_worksheet_solution(quint64 number) { return QStringLiteral("Řešení sudoku č. %1").arg(number); }

QString document_footer(const QString &version, const QDate &date, int page)
{
    return QStringLiteral("%1 %2 · %3. %4. %5 · strana %6")
        .arg(main_window_title, version)
        .arg(date.day())
        .arg(date.month())
        .arg(date.year())
        .arg(page);
}

const QString pdf_option_description = QStringLiteral(
    "Zapíše sudoku ze souboru s řešením a postupem do dokumentu PDF a skončí, bez okna; "
    "sbírku sudoku zapíše jako pracovní list.");
const QString pdf_option_value = QStringLiteral("dokument.pdf");
const QString explanations_option_description = QStringLiteral("Přidá do dokumentu PDF i vysvětlení všech polí.");
const QString person_path_option_description =
    QStringLiteral("Přidá do dokumentu PDF i postup člověka, technika za technikou.");
const QString pdf_needs_puzzle_file = QStringLiteral("Volba --pdf potřebuje soubor se sudoku.");
const QString explanations_need_pdf = QStringLiteral("Volba --explanations se používá jen s volbou --pdf.");
const QString person_path_needs_pdf = QStringLiteral("Volba --person-path se používá jen s volbou --pdf.");

const QString copy_as_html = QStringLiteral("Kopírovat jako HTML");

} // namespace KomunikacniModul
