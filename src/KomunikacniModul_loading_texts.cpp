// The texts of the full edition's loading: its menu, its messages and the
// puzzle file argument of its command line. Built into the full edition
// only.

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

} // namespace KomunikacniModul
