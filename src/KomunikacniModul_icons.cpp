// The window icons: read from Data/ under the working directory when a
// picture is there, else from the copies built into the program (icons.qrc),
// so that the program has its icons wherever it is started from.

#include "KomunikacniModul.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

// The resources of a static library are registered only once something
// refers to them; Q_INIT_RESOURCE cannot stand inside a namespace.
static void register_built_in_icons() { Q_INIT_RESOURCE(icons); }

namespace KomunikacniModul {

namespace {

// Window managers and the icon theme ask for 256 pixels at the most. An X11
// window icon is sent in one request, which a 3000 by 3000 picture overruns.
constexpr int largest_icon_side = 256;
// A file or a picture larger than these is not read: decoding it could take
// more memory and time than any icon is worth.
constexpr qint64 largest_icon_file = 8 * 1024 * 1024;
constexpr int largest_picture_side = 4096;

QImage read_icon_image(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > largest_icon_file)
        return {};
    QImageReader reader(path);
    // The size comes from the file's header, before anything is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largest_picture_side || size.height() > largest_picture_side)
        return {};
    if (size.width() > largest_icon_side || size.height() > largest_icon_side)
        reader.setScaledSize(size.scaled(largest_icon_side, largest_icon_side, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QIcon load_icon(const QString &path)
{
    [[maybe_unused]] static const bool registered = (register_built_in_icons(), true);
    for (const QString &candidate : {path, QStringLiteral(":/") + path}) {
        const QImage image = read_icon_image(candidate);
        if (!image.isNull())
            return QIcon(QPixmap::fromImage(image));
    }
    return {};
}

} // namespace KomunikacniModul
