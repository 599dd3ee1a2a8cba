// A game kept in a file and opened again: the givens, the player's digits and
// the notes in the sections of the .sdk form. Full edition only.

#include "InferencniModul_puzzle_files.h"

#include "InferencniModul_saved_game.h"
#include "InferencniModul_sdk_file.h"
#include "KomunikacniModul_loading_texts.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTextCodec>

namespace InferencniModul {

namespace K = KomunikacniModul;

namespace {

// A saved game is a few hundred bytes; a larger file is read as a puzzle
// file is, with its progress shown.
constexpr qint64 largest_saved_game = 64 * 1024;

} // namespace

void PuzzleFiles::show_save_game_dialog()
{
    QFileDialog dialog(&window, K::save_game_dialog_title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({K::saved_game_filter});
    dialog.setDefaultSuffix(QStringLiteral("sdk"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    save_game(dialog.selectedFiles().front());
}

bool PuzzleFiles::save_game(const QString &path)
{
    const Game *game = window.game();
    if (!game || !window.is_playing())
        return false;
    return write_whole_file(path, sdk_text(saved_game(*game)));
}

bool PuzzleFiles::open_saved_game(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largest_saved_game)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Decoded as every puzzle file is, in the platform's default encoding.
    const QString text = QTextCodec::codecForLocale()->toUnicode(file.read(largest_saved_game + 1));
    const std::optional<SdkPuzzle> saved = read_sdk(text);
    if (!saved || !is_saved_game(*saved))
        return false;
    close_collection();
    window.play_saved_game(*saved);
    return true;
}

} // namespace InferencniModul
