// The basic edition's hooks: no menu, no puzzle files, no options of its
// own; a file named on the command line is refused.

#include "InferencniModul_batch.h"
#include "InferencniModul_edition.h"

#include <QCommandLineParser>

namespace InferencniModul {

void add_edition_options(QCommandLineParser &) {}

CommandLine read_edition_command_line(const QCommandLineParser &parser, const BatchOptions &batch)
{
    if (batch.asked_for(parser))
        return read_batch_options(parser, batch);
    if (!parser.positionalArguments().isEmpty())
        return refused(KomunikacniModul::basic_edition_takes_no_file);
    return CommandLine();
}

std::optional<int> answer_of_edition_without_window(int, char *[]) { return std::nullopt; }

void start_edition(MainWindow &, const CommandLine &) {}

void MainWindow::add_edition_features() {}

} // namespace InferencniModul
