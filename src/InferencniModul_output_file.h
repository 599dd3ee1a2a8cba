#ifndef INFERENCNIMODUL_OUTPUT_FILE_H
#define INFERENCNIMODUL_OUTPUT_FILE_H

// Private to the inference module's full edition (tests included): the
// files the full edition writes, a saved puzzle and a PDF, from the window
// and from the command line. A path is judged before anything is written,
// so that no output ever takes the place of the input being read or of
// anything but a regular file; and a file is written whole or not at all.

#include "InferencniModul_collection.h"

#include <QSaveFile>
#include <QString>

#include <optional>
#include <vector>

namespace InferencniModul {

// Why an output may not go to a path. A symbolic link is judged by what it
// points to, as the write follows it.
enum class OutputRefusal {
    none, // a regular file, or a name that does not exist yet
    same_as_input, // the file of one of the inputs
    not_regular_file, // a folder, a device, a FIFO, a socket
};
OutputRefusal refusal_of_output(const QString &path, const std::vector<FileIdentity> &inputs);
// The file a path names, links followed; nothing when there is none.
std::optional<FileIdentity> identity_of(const QString &path);
// The message for the user; empty for none.
QString output_refusal_message(OutputRefusal refusal, const QString &path);

// A QSaveFile (a temporary file beside the target, renamed over it by
// commit) that also catches a write the disk took only in part. Qt passes
// such a short write on as a success when the system wrote some bytes before
// it failed, as on a full disk, and commit would then put a cut file in place
// of the old one.
class CheckedSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    // Writes out what is buffered and puts the file in place, when every
    // byte was written and the path still names a regular file or nothing;
    // otherwise throws the temporary file away. (Qt's commit writes out the
    // buffer too, but does not tell when that fails.)
    bool finish();

protected:
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool cut_short = false;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_OUTPUT_FILE_H
