#include "InferencniModul_output_file.h"

#include "KomunikacniModul_loading_texts.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>

namespace InferencniModul {

std::optional<FileIdentity> identity_of(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}

OutputRefusal refusal_of_output(const QString &path, const std::vector<FileIdentity> &inputs)
{
    // stat follows symbolic links, as the write does; a name that does not
    // exist, or a link to one, is a new file.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return OutputRefusal::none;
    if (!S_ISREG(status.st_mode))
        return OutputRefusal::not_regular_file;
    const FileIdentity target{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
    if (std::find(inputs.begin(), inputs.end(), target) != inputs.end())
        return OutputRefusal::same_as_input;
    return OutputRefusal::none;
}

QString output_refusal_message(OutputRefusal refusal, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (refusal) {
    case OutputRefusal::none:
        break;
    case OutputRefusal::same_as_input:
        return KomunikacniModul::output_is_input(shown);
    case OutputRefusal::not_regular_file:
        return KomunikacniModul::output_not_regular_file(shown);
    }
    return QString();
}

bool CheckedSaveFile::finish()
{
    if (!flush())
        cut_short = true;
    if (cut_short) {
        cancelWriting();
        // Qt keeps no reason for a short write, and cancelling puts its own
        // words in the error string.
        setErrorString(KomunikacniModul::write_cut_short);
        return false;
    }
    // The rename replaces whatever the path names by then: never a device
    // or a FIFO that took its place while the file was written.
    if (refusal_of_output(fileName(), {}) == OutputRefusal::not_regular_file) {
        cancelWriting();
        setErrorString(KomunikacniModul::output_became_special);
        return false;
    }
    return commit();
}

qint64 CheckedSaveFile::writeData(const char *data, qint64 size)
{
    const qint64 written = QSaveFile::writeData(data, size);
    if (written != size)
        cut_short = true;
    return written == size ? written : -1;
}

} // namespace InferencniModul
