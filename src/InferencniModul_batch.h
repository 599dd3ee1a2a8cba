#ifndef INFERENCNIMODUL_BATCH_H
#define INFERENCNIMODUL_BATCH_H

// Private to the inference module: the command line's options for work
// without a window, --generate (with --count, --seed and --technique),
// --check and --steps.

#include "InferencniModul.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace InferencniModul {

struct BatchOptions
{
    QCommandLineOption generate;
    QCommandLineOption count;
    QCommandLineOption seed;
    QCommandLineOption check;
    QCommandLineOption steps;
    QCommandLineOption technique;

    bool asked_for(const QCommandLineParser &parser) const;
};

// Adds the options to the parser, for its help too.
BatchOptions add_batch_options(QCommandLineParser &parser);

// The command line of a parser that has read some of the options: what to
// generate or check, or why it cannot be done, without a window either way.
CommandLine read_batch_options(const QCommandLineParser &parser, const BatchOptions &options);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_BATCH_H
