/*
 * Wraps minizip's unzip handle. The constructor opens the archive or throws, and the destructor
 * closes it. read first locates the member through contains, which moves the handle's current
 * file. It then inflates the member in 16 KiB chunks and throws on any failure.
 */
#include "zip_archive.h"

#include <QFile>
#include <stdexcept>
#include <unzip.h>

namespace xlsx_test
{

namespace
{

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

ZipArchive::ZipArchive(const QString& path)
    : path_(path), handle_(unzOpen64(QFile::encodeName(path).constData()))
{
    if (!handle_)
        fail(QString("%1 is not a readable zip file").arg(path));
}

ZipArchive::~ZipArchive()
{
    unzClose(handle_);
}

bool ZipArchive::contains(const QString& member) const
{
    // A case-sensitivity of 1 makes the member name match exactly.
    return unzLocateFile(handle_, member.toUtf8().constData(), 1) == UNZ_OK;
}

QByteArray ZipArchive::read(const QString& member) const
{
    if (!contains(member))
        fail(QString("%1 has no member %2").arg(path_, member));
    if (unzOpenCurrentFile(handle_) != UNZ_OK)
        fail(QString("%1: cannot open member %2").arg(path_, member));
    QByteArray data;
    char buffer[16384];
    int count = 0;
    while ((count = unzReadCurrentFile(handle_, buffer, sizeof buffer)) > 0)
        data.append(buffer, count);
    // Closing reports a checksum mismatch, so a damaged member never reads as valid.
    if (unzCloseCurrentFile(handle_) != UNZ_OK || count < 0)
        fail(QString("%1: member %2 is damaged").arg(path_, member));
    return data;
}

} // namespace xlsx_test
