/*
 * Supplies upload bytes from a local file or from a string, turning open and read failures into
 * CFtpFileException with a translated message and a cause taken from errno.
 */
#include "quote/FtpTransferSource.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "quote/QuoteErrors.h"

namespace {

class CSourceTexts {
    Q_DECLARE_TR_FUNCTIONS(CFileUploadSource)
};

// A missing file or path component gives FileNotFound, a permission error AccessDenied, and
// anything else, EISDIR included, Generic.
CFtpFileException::Cause CauseOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return CFtpFileException::Cause::FileNotFound;
        case EACCES:
        case EPERM:
            return CFtpFileException::Cause::AccessDenied;
        default:
            return CFtpFileException::Cause::Generic;
    }
}

std::string FileError(const std::string& path, int error) {
    return CSourceTexts::tr("The file '%1' could not be opened: %2.")
        .arg(QString::fromStdString(path), QString::fromLocal8Bit(std::strerror(error)))
        .toStdString();
}

}  // namespace

CFileUploadSource::CFileUploadSource(const std::string& path) : m_path(path) {
    m_file = std::fopen(path.c_str(), "rb");
    struct stat status {};
    // fopen can succeed on a directory, so fstat is checked and a directory is rejected with
    // EISDIR.
    if (m_file && (fstat(fileno(m_file), &status) != 0 || S_ISDIR(status.st_mode))) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        std::fclose(m_file);
        m_file = nullptr;
        // Set after fclose, which may itself change errno, so the throw below reports the chosen
        // error.
        errno = error;
    }
    if (!m_file) throw CFtpFileException(CauseOf(errno), path, FileError(path, errno));
    // The size is taken once, at open; the bytes read later differ if the file changes meanwhile.
    m_size = static_cast<uint64_t>(status.st_size);
}

CFileUploadSource::~CFileUploadSource() { std::fclose(m_file); }

size_t CFileUploadSource::Read(char* buffer, size_t size) {
    const size_t read = std::fread(buffer, 1, size, m_file);
    // A 0 without the error flag is end of file, and a short read is returned as it is.
    if (read == 0 && std::ferror(m_file))
        throw CFtpFileException(CFtpFileException::Cause::ReadError, m_path,
                                CSourceTexts::tr("The file '%1' could not be read: %2.")
                                    .arg(QString::fromStdString(m_path), QString::fromLocal8Bit(std::strerror(errno)))
                                    .toStdString());
    return read;
}

std::string CFileUploadSource::DisplayName() const {
    const size_t slash = m_path.rfind('/');
    // "/tmp/a.doc" gives "a.doc"; a path with no slash is returned whole.
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

size_t CMemoryUploadSource::Read(char* buffer, size_t size) {
    // m_position never passes the end: with 10 bytes, position 8 and size 4, two bytes are copied,
    // and every later call returns 0.
    const size_t count = std::min(size, m_data.size() - m_position);
    std::memcpy(buffer, m_data.data() + m_position, count);
    m_position += count;
    return count;
}
