#ifndef INFERENCNIMODUL_EDITION_H
#define INFERENCNIMODUL_EDITION_H

// Private to the inference module: the hooks by which an edition adds what
// only it has to the command line and the window. The shared start-up and
// main window call them; each edition defines them once, in a file that only
// it compiles (InferencniModul_full_edition.cpp, _basic_edition.cpp), so that
// every other file of the window compiles once for both.

#include "InferencniModul.h"

#include <optional>

class QCommandLineParser;

namespace InferencniModul {

struct BatchOptions;

// Options and arguments of the edition's own, added to the parser before it
// reads the command line, for --help too.
void add_edition_options(QCommandLineParser &parser);
// What a parsed command line without --help or --version asks for: the
// work without a window that BatchOptions names, or the window to start,
// or why it cannot be done.
CommandLine read_edition_command_line(const QCommandLineParser &parser, const BatchOptions &batch);
// Work of the edition's own that needs no display, done before the window's
// application object exists; its exit code, or nothing when there is none.
std::optional<int> answer_of_edition_without_window(int argc, char *argv[]);
// What the edition does once the window is shown, such as loading the puzzle
// file its command line names.
void start_edition(MainWindow &window, const CommandLine &command_line);

// A command line refused, with the reason for standard error.
CommandLine refused(const QString &reason);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_EDITION_H
