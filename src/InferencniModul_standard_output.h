#ifndef INFERENCNIMODUL_STANDARD_OUTPUT_H
#define INFERENCNIMODUL_STANDARD_OUTPUT_H

// Private to the inference module (tests included): standard output of the
// work without a window (--generate, --check), every write checked, so that
// a full disk or a closed output is a failure and never passes for success.

#include <QByteArray>

#include <csignal>

namespace InferencniModul {

class StandardOutput
{
public:
    // The exit status when standard output could not take everything, and
    // the one of a process that a broken pipe ends (a shell's 128 + SIGPIPE).
    static constexpr int output_failed_status = 2;
    static constexpr int broken_pipe_status = 128 + SIGPIPE;

    // Standard input, output and error that the program was started without
    // are held by /dev/null before anything else is opened, so that no file
    // the program opens later takes their place and gets their text; a
    // closed standard output is held read-only, so that writing to it still
    // fails. Called first thing at start.
    static void hold_closed_descriptors();

    // Writes the line and a line feed at once, so that a reader gets each
    // line as soon as it is made. False once the output has failed; nothing
    // more is written then.
    bool write_line(const QByteArray &line);
    // status when every write went well; otherwise output_failed_status,
    // with the reason on standard error, or broken_pipe_status, quietly, for
    // a reader that has gone away.
    int finish(int status);

private:
    int error = 0;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_STANDARD_OUTPUT_H
