#ifndef INFERENCNIMODUL_CHECKED_FILE_H
#define INFERENCNIMODUL_CHECKED_FILE_H

// A file written whole or not at all: a QSaveFile (a temporary file beside
// the target, renamed over it by commit) that also catches a write the disk
// took only in part. Qt passes such a short write on as a success when the
// system wrote some bytes before it failed, as on a full disk, and commit
// would then put a cut file in place of the old one.

#include "KomunikacniModul_texts.h"

#include <QSaveFile>

namespace InferencniModul {

class CheckedSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    // Writes out what is buffered and puts the file in place, when every
    // byte was written; otherwise throws the temporary file away. (Qt's
    // commit writes out the buffer too, but does not tell when that fails.)
    bool finish()
    {
        if (!flush())
            cut_short = true;
        if (cut_short) {
            cancelWriting();
            // Qt keeps no reason for a short write, and cancelling puts its
            // own words in the error string.
            setErrorString(KomunikacniModul::write_cut_short);
            return false;
        }
        return commit();
    }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = QSaveFile::writeData(data, size);
        if (written != size)
            cut_short = true;
        return written == size ? written : -1;
    }

private:
    bool cut_short = false;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_CHECKED_FILE_H
