#include "InferencniModul_standard_output.h"

#include "KomunikacniModul_texts.h"

#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace InferencniModul {

void StandardOutput::hold_closed_descriptors()
{
    const int modes[] = {O_RDONLY, O_RDONLY, O_WRONLY};
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is the closed one.
        const int held = ::open("/dev/null", modes[descriptor] | O_CLOEXEC);
        if (held >= 0 && held != descriptor) {
            ::dup2(held, descriptor);
            ::close(held);
        }
    }
}

bool StandardOutput::write_line(const QByteArray &line)
{
    if (error != 0)
        return false;
    const QByteArray text = line + '\n';
    qint64 written = 0;
    while (written < text.size()) {
        const ssize_t size = ::write(STDOUT_FILENO, text.constData() + written,
                                     static_cast<std::size_t>(text.size() - written));
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0) {
            error = size < 0 ? errno : ENOSPC;
            return false;
        }
        written += size;
    }
    return true;
}

int StandardOutput::finish(int status)
{
    // Writes are not buffered, but a file system may tell only at the close
    // that it could not keep them.
    if (::close(STDOUT_FILENO) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == EPIPE)
        return broken_pipe_status;
    if (error != 0) {
        const QString message = KomunikacniModul::output_not_written(QString::fromLocal8Bit(std::strerror(error)))
            + QLatin1Char('\n');
        std::fputs(message.toLocal8Bit().constData(), stderr);
        return output_failed_status;
    }
    return status;
}

} // namespace InferencniModul
