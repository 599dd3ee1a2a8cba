// How the full edition meets the desktop: the explanation area's font, the
// row labels, what screen readers are told about the cells, the icons,
// Qt's Czech texts and the command line.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "boards.h"
#include "modal_boxes.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <vector>

using InferencniModul::CommandLine;
using InferencniModul::MainWindow;
namespace K = KomunikacniModul;

namespace {

// Solves the sample and shows the explanation of field C0, as a user would.
void explain_c0(MainWindow &window)
{
    window.load_default->trigger();
    QTest::mouseClick(window.scene->solve_button, Qt::LeftButton);
    QTest::keyClick(window.scene->list_widget, Qt::Key_Down);
    window.scene->coordination_list->setCurrentText(QStringLiteral("C0"));
    QTest::mouseClick(window.scene->explanation_button, Qt::LeftButton);
}

// The test runs in a folder of its own, as when the program is started
// somewhere other than beside its Data/; back where it was afterwards.
class WorkingFolder
{
public:
    WorkingFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QString previous;
};

QByteArray png_of(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable({colour});
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        qFatal("cannot write a PNG of %dx%d", size.width(), size.height());
    return bytes;
}

QImage image_of(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.front()).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage built_in_icon(const QString &name)
{
    return QImage(QStringLiteral(SUDOKU_SOURCE_DATA "/") + name).convertToFormat(QImage::Format_ARGB32);
}

// Everything Qt says through its message handler while collecting.
std::vector<QString> collected_messages;
void collect_message(QtMsgType, const QMessageLogContext &, const QString &message)
{
    collected_messages.push_back(message);
}

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void explanationFontAdvances_data();
    void explanationFontAdvances();
    void snapshotBarsInOneColumn();
    void rowLabelsFitTheirText_data();
    void rowLabelsFitTheirText();
    void icons_data();
    void icons();
    void windowAndErrorBoxIconsWithoutData();
    void qtTranslation_data();
    void qtTranslation();
};

void DesktopTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void DesktopTest::explanationFontAdvances_data()
{
    QTest::addColumn<QChar>("character");
    QTest::newRow("blank marker U+2002") << QChar(0x2002);
    for (char digit = '0'; digit <= '9'; ++digit)
        QTest::newRow(QByteArray("digit ") + digit) << QChar::fromLatin1(digit);
    QTest::newRow("position marker x") << QChar::fromLatin1('x');
    QTest::newRow("bar") << QChar::fromLatin1('|');
    QTest::newRow("dash") << QChar::fromLatin1('-');
    QTest::newRow("space") << QChar::fromLatin1(' ');
}

// Every character of a board snapshot as wide as a digit, to the fraction of
// a pixel, in a fixed-pitch font.
void DesktopTest::explanationFontAdvances()
{
    QFETCH(QChar, character);

    MainWindow window;
    const QFont font = window.scene->explanation_area->font();
    QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
    QCOMPARE(QFontMetrics(font).horizontalAdvance(character), QFontMetrics(font).horizontalAdvance(QLatin1Char('0')));
    QCOMPARE(QFontMetricsF(font).horizontalAdvance(character), QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')));
}

// As the text area lays out the snapshot of C0: the two bars of every board
// row at the same place, every row as long, and the dashes of both dashed
// lines as wide as the characters of the rows.
void DesktopTest::snapshotBarsInOneColumn()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    explain_c0(window);
    QTextDocument *document = window.scene->explanation_area->document();
    QVERIFY(document->toPlainText().startsWith(QStringLiteral("Sudoku před řešením pole C0 (Krok 31):\n")));
    document->documentLayout()->documentSize();

    std::vector<qreal> first_bars;
    std::vector<qreal> second_bars;
    std::vector<qreal> row_ends;
    std::vector<qreal> dash_widths;
    qreal character_width = 0;
    const auto x_at = [](const QTextBlock &block, int position) {
        return block.layout()->lineForTextPosition(position).cursorToX(position);
    };
    // The snapshot: the 11 lines after the heading.
    QTextBlock block = document->firstBlock().next();
    for (int line = 0; line < 11; ++line, block = block.next()) {
        QVERIFY(block.isValid());
        QCOMPARE(block.layout()->lineCount(), 1);
        const QString text = block.text();
        if (text.startsWith(QLatin1Char('-'))) {
            dash_widths.push_back(x_at(block, text.size()) / text.size());
            continue;
        }
        const int first = text.indexOf(QLatin1Char('|'));
        const int second = text.indexOf(QLatin1Char('|'), first + 1);
        QVERIFY2(first > 0 && second > first, qPrintable(text));
        first_bars.push_back(x_at(block, first));
        second_bars.push_back(x_at(block, second));
        row_ends.push_back(x_at(block, text.size()));
        character_width = row_ends.back() / text.size();
    }
    QCOMPARE(first_bars.size(), std::size_t(9));
    QCOMPARE(dash_widths.size(), std::size_t(2));
    for (std::size_t row = 1; row < first_bars.size(); ++row) {
        QCOMPARE(first_bars[row], first_bars[0]);
        QCOMPARE(second_bars[row], second_bars[0]);
        QCOMPARE(row_ends[row], row_ends[0]);
    }
    for (const qreal width : dash_widths)
        QCOMPARE(width, character_width);
}

void DesktopTest::rowLabelsFitTheirText_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("default font") << 1.0;
    // What 192 DPI does to a font without Qt's scaling.
    QTest::newRow("font twice as large") << 2.0;
}

void DesktopTest::rowLabelsFitTheirText()
{
    QFETCH(qreal, scale);

    const QFont previous = QApplication::font();
    QFont large = previous;
    large.setPointSizeF(previous.pointSizeF() * scale);
    QApplication::setFont(large);
    MainWindow window;
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QStringList clipped;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()))
            clipped << label->text();
    QApplication::setFont(previous);

    QVERIFY(exposed);
    QCOMPARE(clipped, QStringList());
}

void DesktopTest::icons_data()
{
    // The file Data/sudoku_icon.png under the working directory, or none.
    QTest::addColumn<bool>("data_folder");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("built_in");

    const QRgb red = qRgb(255, 0, 0);
    QTest::newRow("no Data/: the built-in icon") << false << QByteArray() << QSize(256, 256) << true;
    QTest::newRow("an icon in Data/ comes first") << true << png_of(QSize(48, 48), red) << QSize(48, 48) << false;
    QTest::newRow("3000 by 3000 read at 256") << true << png_of(QSize(3000, 3000), red) << QSize(256, 256) << false;
    QTest::newRow("3000 by 1500 keeps its shape") << true << png_of(QSize(3000, 1500), red) << QSize(256, 128) << false;
    QTest::newRow("5000 by 5000 not read") << true << png_of(QSize(5000, 5000), red) << QSize(256, 256) << true;
    QTest::newRow("not a picture") << true << QByteArray("not a PNG at all") << QSize(256, 256) << true;
    QTest::newRow("empty file") << true << QByteArray() << QSize(256, 256) << true;
}

void DesktopTest::icons()
{
    QFETCH(bool, data_folder);
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(bool, built_in);

    WorkingFolder folder;
    if (data_folder) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Data")));
        Boards::write_file(folder.path(), QStringLiteral("Data/sudoku_icon.png"), file);
    }

    const QIcon icon = K::load_icon(QStringLiteral("Data/sudoku_icon.png"));
    QCOMPARE(icon.availableSizes(), QList<QSize>{size});
    const QImage image = image_of(icon);
    if (built_in)
        QCOMPARE(image, built_in_icon(QStringLiteral("sudoku_icon.png")));
    else
        QCOMPARE(image.pixel(size.width() / 2, size.height() / 2), qRgb(255, 0, 0));
}

void DesktopTest::windowAndErrorBoxIconsWithoutData()
{
    WorkingFolder folder;
    MainWindow window;
    QCOMPARE(image_of(window.windowIcon()), built_in_icon(QStringLiteral("sudoku_icon.png")));

    QIcon box_icon;
    ModalBoxes::closing([] { K::show_error_message(QStringLiteral("Chyba")); },
                        [&box_icon](QWidget *modal) {
                            box_icon = modal->windowIcon();
                            modal->close();
                        });
    QCOMPARE(image_of(box_icon), built_in_icon(QStringLiteral("error_icon.png")));
}

void DesktopTest::qtTranslation_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("Qt's translations: Czech") << true << "&Otevřít"
                                              << "Zrušit";
    QTest::newRow("no translation there: English") << false << "&Open"
                                                   << "Cancel";
}

// The buttons of the file dialog "Ze zařízení" opens.
void DesktopTest::qtTranslation()
{
    QFETCH(bool, installed);
    QFETCH(QString, open);
    QFETCH(QString, cancel);

    QTemporaryDir empty;
    const QString folder = installed ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : empty.path();
    collected_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect_message);
    const bool loaded = InferencniModul::install_qt_translation(*qApp, folder);
    qInstallMessageHandler(previous);

    QStringList buttons;
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
    }
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    QCOMPARE(loaded, installed);
    QCOMPARE(buttons, (QStringList{open, cancel}));
    QCOMPARE(collected_messages, std::vector<QString>());
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
