#pragma once

#include <QByteArray>
#include <QString>

namespace xlsx_test
{

// Read access to the members of a zip file; every failure throws std::runtime_error.
class ZipArchive
{
public:
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& member) const;
    // The member's bytes, checked against the checksum the archive stores.
    QByteArray read(const QString& member) const;

private:
    QString path_;
    void* handle_;
};

} // namespace xlsx_test
