#ifndef INFERENCNIMODUL_CHECKED_FILE_H
#define INFERENCNIMODUL_CHECKED_FILE_H

// A file written whole or not at all: a QSaveFile (a temporary file beside
// the target, renamed over it by commit) that also catches a write the disk
// took only in part. Qt passes such a short write on as a success when the
// system wrote some bytes before it failed, as on a full disk, and commit
// would then put a cut file in place of the old one.

#include <QSaveFile>

#include <cerrno>

namespace InferencniModul {

class CheckedSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    // Writes out what is buffered and puts the file in place, when every
    // byte was written; otherwise throws the temporary file away.
    bool finish()
    {
        if (!flush() || cut_short) {
            cancelWriting();
            return false;
        }
        return commit();
    }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = QSaveFile::writeData(data, size);
        if (written != size && !cut_short) {
            cut_short = true;
            setErrorString(qt_error_string(errno));
        }
        return written == size ? written : -1;
    }

private:
    bool cut_short = false;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_CHECKED_FILE_H
