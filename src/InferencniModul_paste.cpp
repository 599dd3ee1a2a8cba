// A paste into the board: a whole puzzle, one character, or a word on why
// neither.

#include "InferencniModul.h"

#include <QGuiApplication>

namespace InferencniModul {

namespace {

// A character as the status bar can show it: itself, or its code when it
// shows nothing.
QString shown_character(const QString &character)
{
    const uint code = character.toUcs4().value(0);
    if (QChar::isPrint(code))
        return character;
    return QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

QString why_refused(const PastedText &pasted)
{
    switch (pasted.kind) {
    case PastedText::Kind::blank:
        return KomunikacniModul::paste_refused_blank;
    case PastedText::Kind::too_long:
        return KomunikacniModul::paste_refused_too_long(pasted.length);
    case PastedText::Kind::foreign_character:
        return KomunikacniModul::paste_refused_character(shown_character(pasted.character));
    case PastedText::Kind::bad_number:
        return KomunikacniModul::paste_refused_number(pasted.line, pasted.piece);
    case PastedText::Kind::wrong_count:
        return KomunikacniModul::paste_refused_count(pasted.fields);
    case PastedText::Kind::unreadable:
    case PastedText::Kind::puzzle:
    case PastedText::Kind::character:
        break;
    }
    return KomunikacniModul::paste_refused_form;
}

} // namespace

void MainWindow::paste_action(int index, QClipboard::Mode mode)
{
    if (!is_editing())
        return;
    // Read once: an owner of the clipboard that never answers costs one of
    // Qt's waits, not one per look.
    const PastedText pasted = PastedText::read(QGuiApplication::clipboard()->text(mode));
    switch (pasted.kind) {
    case PastedText::Kind::puzzle:
        replace_board(pasted.board);
        return;
    case PastedText::Kind::character:
        scene->text_boxes[static_cast<std::size_t>(index)]->type_text(pasted.character);
        return;
    default:
        set_status(why_refused(pasted));
        return;
    }
}

} // namespace InferencniModul
