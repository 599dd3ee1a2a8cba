// The digits a cell takes under the user's locale: whatever the locale, a
// cell shows only a digit the solver reads, so the board solved is the board
// the user sees.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "modal_boxes.h"
#include "window_helpers.h"

#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

using InferencniModul::MainWindow;

using WindowHelpers::type;

namespace {

// The locales whose own digits are not the ASCII ones: Arabic-Indic (ar_EG)
// and Extended Arabic-Indic (fa_IR); C as the plain case.
const char *const locales[] = {"C", "ar_EG", "fa_IR"};

// The default locale for as long as it lives; widgets and validators made
// meanwhile take it up.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;
    ~DefaultLocale() { QLocale::setDefault(before); }

private:
    const QLocale before;
};

// Digit d of the ASCII, Arabic-Indic and Extended Arabic-Indic digits.
QString ascii_digit(int d) { return QString(QChar(u'0' + d)); }
QString arabic_indic_digit(int d) { return QString(QChar(0x0660 + d)); }
QString extended_arabic_indic_digit(int d) { return QString(QChar(0x06F0 + d)); }

} // namespace

class CellDigitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void localesHaveTheirOwnDigits();
    void typedDigitIsSolvedDigit_data();
    void typedDigitIsSolvedDigit();
    void validatorAcceptsOnlySolverDigits_data();
    void validatorAcceptsOnlySolverDigits();
};

void CellDigitsTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void CellDigitsTest::localesHaveTheirOwnDigits()
{
    // Without their own digits the rows below would test nothing.
    QCOMPARE(QLocale(QStringLiteral("ar_EG")).toString(3), arabic_indic_digit(3));
    QCOMPARE(QLocale(QStringLiteral("fa_IR")).toString(3), extended_arabic_indic_digit(3));
}

void CellDigitsTest::typedDigitIsSolvedDigit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    for (const char *locale : locales) {
        for (int d = 0; d <= 9; ++d) {
            const QString name = QLatin1String(locale) + QLatin1Char(' ');
            QTest::newRow(qPrintable(name + QStringLiteral("ASCII %1").arg(d)))
                << locale << ascii_digit(d) << (d == 0 ? QString() : ascii_digit(d));
            QTest::newRow(qPrintable(name + QStringLiteral("Arabic-Indic %1").arg(d)))
                << locale << arabic_indic_digit(d) << QString();
            QTest::newRow(qPrintable(name + QStringLiteral("Extended Arabic-Indic %1").arg(d)))
                << locale << extended_arabic_indic_digit(d) << QString();
        }
        QTest::newRow(qPrintable(QLatin1String(locale) + QStringLiteral(" lone plus"))) << locale << "+" << QString();
        QTest::newRow(qPrintable(QLatin1String(locale) + QStringLiteral(" Arabic-Indic 3, then ASCII 3")))
            << locale << arabic_indic_digit(3) + ascii_digit(3) << ascii_digit(3);
    }
}

void CellDigitsTest::typedDigitIsSolvedDigit()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    const DefaultLocale in_locale{QLocale(locale)};
    MainWindow window;
    QLineEdit *const cell = window.scene->text_boxes[0];
    type(cell, typed);
    QCOMPARE(cell->text(), shown);

    const auto messages =
        ModalBoxes::messages_during([&] { QTest::mouseClick(window.scene->solve_button, Qt::LeftButton); });
    QCOMPARE(messages.size(), std::size_t(0));
    // The field solved as what the cell showed: its digit, given by the
    // user and so not bold, or an empty field that the solver filled.
    const int digit = shown.isEmpty() ? 0 : shown[0].digitValue();
    QCOMPARE(BazeDat::sudoku[0], digit);
    QCOMPARE(cell->font().bold(), digit == 0);
    if (digit != 0)
        QCOMPARE(cell->text(), shown);
}

void CellDigitsTest::validatorAcceptsOnlySolverDigits_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : locales)
        QTest::newRow(locale) << locale;
}

void CellDigitsTest::validatorAcceptsOnlySolverDigits()
{
    // Every character on its own: only the ASCII digits 1-9 are accepted,
    // and no character is kept as unfinished input.
    QFETCH(QString, locale);

    const DefaultLocale in_locale{QLocale(locale)};
    const KomunikacniModul::NoLeadingZeroValidator validator(1, 9);
    QString accepted;
    QString unfinished;
    for (char32_t code = 1; code <= 0xFFFF; ++code) {
        if (QChar::isSurrogate(code))
            continue;
        QString text(QChar(static_cast<char16_t>(code)));
        int position = 1;
        const QValidator::State state = validator.validate(text, position);
        if (state == QValidator::Acceptable)
            accepted += text;
        else if (state == QValidator::Intermediate)
            unfinished += text;
    }
    QCOMPARE(accepted, QStringLiteral("123456789"));
    QCOMPARE(unfinished, QString());

    QString empty;
    int position = 0;
    QCOMPARE(validator.validate(empty, position), QValidator::Intermediate);
}

QTEST_MAIN(CellDigitsTest)
#include "tst_cell_digits.moc"
