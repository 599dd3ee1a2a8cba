// Field coordinates and the sentence templates, compared as whole texts, and
// the encoding of the texts. Needs no widget; the fixed texts are checked
// where the window shows them.

#include "KomunikacniModul_texts.h"

#include <QtTest>

#include <utility>

namespace K = KomunikacniModul;

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void sourceIsReadAsUtf8();
    void ratingNoteNamesTheTechniqueInTheSentence_data();
    void ratingNoteNamesTheTechniqueInTheSentence();
    void fieldCoordinate_data();
    void fieldCoordinate();
    void templates_data();
    void templates();
};

// The texts are compared with literals from this same source everywhere
// else, which would agree even if the compiler misread the source encoding
// for both; these bytes are spelled out.
void TextsTest::sourceIsReadAsUtf8()
{
    QCOMPARE(K::main_window_title.toUtf8(),
             QByteArray("\xC5\x98"
                        "e\xC5\xA1itel sudoku"));
    QCOMPARE(K::explanation_button_text.toUtf8(), QByteArray("VYSV\xC4\x9ATLIT"));
    QCOMPARE(K::blank_field.toUtf8(), QByteArray("\xE2\x80\x82"));
    QCOMPARE(K::one_possible_color(4).toUtf8(),
             QByteArray("Z p\xC5\x99"
                        "edchoz\xC3\xAD"
                        "ch informac\xC3\xAD vypl\xC3\xBDv\xC3\xA1, \xC5\xBE"
                        "e do zvolen\xC3\xA9ho pole m\xC5\xAF\xC5\xBE"
                        "e b\xC3\xBDt dosazeno pouze \xC4\x8D\xC3\xADslo 4.\n"));
}

void TextsTest::fieldCoordinate_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("coordinate");
    QTest::newRow("top-left") << 0 << QStringLiteral("A0");
    QTest::newRow("end of row 0") << 8 << QStringLiteral("I0");
    QTest::newRow("start of row 1") << 9 << QStringLiteral("A1");
    QTest::newRow("centre") << 40 << QStringLiteral("E4");
    QTest::newRow("G6") << 60 << QStringLiteral("G6");
    QTest::newRow("bottom-right") << 80 << QStringLiteral("I8");
    QTest::newRow("before the board: nothing") << -1 << QString();
    QTest::newRow("after the board: nothing") << 81 << QString();
}

void TextsTest::fieldCoordinate()
{
    QFETCH(int, index);
    QFETCH(QString, coordinate);
    QCOMPARE(K::get_field_coordinate(index), coordinate);
}

void TextsTest::templates_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one number, step 1: two spaces after Krok")
        << K::possible_only_one_number(1, 40, 5)
        << QStringLiteral("Krok  1: Do pole E4 lze doplnit pouze číslo 5. Doplníme tedy číslici 5.\n");
    QTest::newRow("one number, step 51")
        << K::possible_only_one_number(51, 78, 1)
        << QStringLiteral("Krok 51: Do pole G8 lze doplnit pouze číslo 1. Doplníme tedy číslici 1.\n");
    QTest::newRow("one number, step 9 vs 10")
        << K::possible_only_one_number(9, 0, 3) + K::possible_only_one_number(10, 80, 7)
        << QStringLiteral("Krok  9: Do pole A0 lze doplnit pouze číslo 3. Doplníme tedy číslici 3.\n"
                          "Krok 10: Do pole I8 lze doplnit pouze číslo 7. Doplníme tedy číslici 7.\n");
    QTest::newRow("more numbers")
        << K::possible_more_numbers(1, 0, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9"), 1)
        << QStringLiteral("Krok  1: Do pole A0 lze doplnit jedno z následujících číslic: 1, 2, 3, 4, 5, 6, 7, 8, 9. "
                          "Doplníme první zmíněnou číslici 1.\n");
    QTest::newRow("more numbers, some tested")
        << K::possible_more_numbers_some_tested(44, 40, QStringLiteral("3, 9"), QStringLiteral("3"), 9)
        << QStringLiteral("Krok 44: Do pole E4 lze doplnit jedno z následujících číslic: 3, 9. Algoritmus se pokusil "
                          "projít číslice 3 a zjistil, že zvolil špatně. Doplníme tedy číslici 9.\n");
    QTest::newRow("list texts holding place markers stay as they are")
        << K::possible_more_numbers_some_tested(2, 1, QStringLiteral("%1"), QStringLiteral("%2"), 5)
        << QStringLiteral("Krok  2: Do pole B0 lze doplnit jedno z následujících číslic: %1. Algoritmus se pokusil "
                          "projít číslice %2 a zjistil, že zvolil špatně. Doplníme tedy číslici 5.\n");
    QTest::newRow("entered by user") << K::value_entered_by_user(QStringLiteral("A0"), 5)
                                     << QStringLiteral("Hodnota pole A0 byla definována uživatelem číslem 5.\n");
    QTest::newRow("before solution, step unpadded")
        << K::sudoku_before_solution(QStringLiteral("C0"), 31) + K::sudoku_before_solution(QStringLiteral("E4"), 1)
        << QStringLiteral("Sudoku před řešením pole C0 (Krok 31):\nSudoku před řešením pole E4 (Krok 1):\n");
    QTest::newRow("no color") << K::get_explanation_for_no_color(QStringLiteral("V řádku"))
                              << QStringLiteral("V řádku není žádné číslo.\n");
    QTest::newRow("one color") << K::get_explanation_for_one_color(QStringLiteral("Ve čtverci 3x3"), 1)
                               << QStringLiteral("Ve čtverci 3x3 je číslo 1.\n");
    QTest::newRow("more colors") << K::get_explanation_for_more_colors(QStringLiteral("Ve sloupci"),
                                                                       QStringLiteral("3, 6, 8, 9"))
                                 << QStringLiteral("Ve sloupci jsou čísla 3, 6, 8, 9.\n");
    QTest::newRow("one possible color")
        << K::one_possible_color(4)
        << QStringLiteral("Z předchozích informací vyplývá, že do zvoleného pole může být dosazeno pouze číslo 4.\n");
    QTest::newRow("more possible colors")
        << K::more_possible_colors(QStringLiteral("3, 9"))
        << QStringLiteral("Z předchozích informací vyplývá, že do zvoleného pole mohou být dosazena čísla 3, 9.\n");
    QTest::newRow("assigned simple") << K::what_algorithm_assigned_simple(4)
                                     << QStringLiteral("Algoritmus doplnil do sudoku číslici 4.\n");
    QTest::newRow("assigned complicated")
        << K::what_algorithm_assigned_complicated(9, QStringLiteral("3"))
        << QStringLiteral("Algoritmus doplnil do sudoku číslici 9, protože při dosazení číslic 3 nenašel řešení.\n");

    // The window's own notes: one field or more, and the Czech plural.
    QTest::newRow("one digit to blame") << K::status_blamed_digits(
        {1}) << QStringLiteral("Sudoku bude mít řešení, když se odebere označené číslo v poli B0.");
    QTest::newRow("two digits to blame")
        << K::status_blamed_digits({3, 20})
        << QStringLiteral("Sudoku bude mít řešení, když se odebere kterékoli z označených čísel v polích D0 a C2.");
    QTest::newRow("three digits to blame")
        << K::status_blamed_digits({8, 60, 61})
        << QStringLiteral("Sudoku bude mít řešení, když se odebere kterékoli z označených čísel v polích I0, G6 a "
                          "H6.");
    for (const auto &[fields, noun] : {std::pair<int, const char *>{0, "polí"},
                                       {1, "pole"},
                                       {2, "pole"},
                                       {4, "pole"},
                                       {5, "polí"},
                                       {80, "polí"},
                                       {82, "polí"}})
        QTest::newRow(qPrintable(QStringLiteral("a paste of %1 fields").arg(fields)))
            << K::paste_refused_count(fields)
            << QStringLiteral("Sudoku nebylo vloženo: text má %1 %2 místo 81.")
                   .arg(fields)
                   .arg(QString::fromUtf8(noun));
    QTest::newRow("empty fields in words: 1, 2, 4, 5")
        << QStringList{K::snapshot_empty_fields(1), K::snapshot_empty_fields(2), K::snapshot_empty_fields(4),
                       K::snapshot_empty_fields(5)}
               .join(QLatin1Char('|'))
        << QStringLiteral("prázdné pole|2 prázdná pole|4 prázdná pole|5 prázdných polí");
}

void TextsTest::templates()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TextsTest::ratingNoteNamesTheTechniqueInTheSentence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::newRow("a word, written small") << "Nahá jednička"
                                           << "Obtížnost: lehké, nejtěžší potřebná technika: nahá jednička.";
    QTest::newRow("a name of letters keeps them") << "X-wing"
                                                  << "Obtížnost: lehké, nejtěžší potřebná technika: X-wing.";
    QTest::newRow("and so does one of two letters") << "XY-řetězec"
                                                    << "Obtížnost: lehké, nejtěžší potřebná technika: XY-řetězec.";
}

void TextsTest::ratingNoteNamesTheTechniqueInTheSentence()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    QCOMPARE(KomunikacniModul::human_rating_note(1, name, false), note);
}

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
