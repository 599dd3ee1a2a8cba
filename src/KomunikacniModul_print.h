#ifndef KOMUNIKACNIMODUL_PRINT_H
#define KOMUNIKACNIMODUL_PRINT_H

// Public face of the communication module for the full edition only.
// Printed pages of the full edition: a puzzle with its solution, procedure
// and field explanations, or a worksheet of many puzzles with their
// solutions at the end. Drawn with a QPainter on any paged device, a PDF
// writer or a printer; needs Qt Gui, no widget and no window.

#include "VysvetlovaciModul.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPdfWriter;

namespace KomunikacniModul {

// A4, margins of 15 mm: the page a PDF gets, and a printer before the user
// picks another.
void set_up_page(QPagedPaintDevice &device);
// The same for a PDF writer, with the document's title and creator.
void set_up_pdf(QPdfWriter &writer);

// Every page ends in a small footer: the program, its version, the date
// and the page's number, so that a page read alone says what made it. Every
// grid has the board's column letters above it and row digits beside it, as
// the window shows them, so that the fields the procedure and the
// explanations name can be found on paper.
class PrintedPages
{
public:
    // Starts painting on device, whose page size and margins the caller has
    // set (A4 with margins of 15 mm for a PDF); ok() tells whether it could.
    // date: the footer's.
    explicit PrintedPages(QPagedPaintDevice &device, const QDate &date = QDate::currentDate());
    ~PrintedPages();
    PrintedPages(const PrintedPages &) = delete;
    PrintedPages &operator=(const PrintedPages &) = delete;

    bool ok() const;

    // One puzzle from a new page on: under the title, when there is one, the
    // puzzle's grid and its solution's (the program's digits bold), what the
    // solve found, the procedure, the story's person's path and its field
    // explanations, each explanation in the explanation font and on one page
    // where it fits.
    void add_story(const VysvetlovaciModul::PuzzleStory &story, const QString &title = QString());

    // A worksheet's puzzle, and the captions of its grid and of its
    // solution's: its number, or its place and name in a collection.
    struct WorksheetStory
    {
        VysvetlovaciModul::PuzzleStory story;
        QString caption;
        QString solution_caption;
    };
    // The story of a worksheet's puzzle by its index; nothing when it cannot
    // be had.
    using StorySource = std::function<std::optional<WorksheetStory>(std::size_t index)>;
    // Told how many of how many puzzles are done; false cancels.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;
    // A worksheet of count puzzles from a new page on: under the heading's
    // lines, when there are any, four to a page, each captioned, then their
    // solutions, nine to a page. A caption too long for its grid is cut
    // short with "…". Returns false when progress cancelled or a story could
    // not be had.
    bool add_worksheet(std::size_t count, const StorySource &story_of, const QStringList &heading = {},
                       const Progress &progress = {});

    // Ends painting; true when every page was written.
    bool finish();
    int page_count() const;

private:
    struct Layout;
    std::unique_ptr<Layout> layout;
};

} // namespace KomunikacniModul

#endif // KOMUNIKACNIMODUL_PRINT_H
