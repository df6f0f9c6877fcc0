#include "core/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Strings.h"

CFileReader::CFileReader(const std::string& path) {
    m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0) m_error = errno;
}

CFileReader::~CFileReader() {
    if (m_fd >= 0) close(m_fd);
}

bool CFileReader::ReadBlock(QByteArray& block, qsizetype maxBytes) {
    block.resize(maxBytes);
    if (m_fd < 0) {
        block.clear();
        return false;
    }
    qsizetype filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = read(m_fd, block.data() + filled, static_cast<size_t>(maxBytes - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            m_error = errno;
            break;
        }
        if (got == 0) break;
        filled += got;
    }
    block.resize(filled);
    return filled > 0;
}

qint64 CFileReader::RegularFileSize() const {
    struct stat status {};
    if (m_fd < 0 || fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return static_cast<qint64>(status.st_size);
}

std::string CFileReader::ErrorText() const { return FormatString(IDS_READ_ERROR, std::string(std::strerror(m_error))); }

std::optional<QByteArray> ReadFileHead(const std::string& path, qsizetype maxBytes) {
    CFileReader reader(path);
    QByteArray head;
    reader.ReadBlock(head, maxBytes);
    if (reader.Failed()) return std::nullopt;
    return head;
}

std::optional<QByteArray> ReadWholeFile(const std::string& path, std::string* error, qsizetype maxBytes) {
    CFileReader reader(path);
    const auto tooLarge = [&] {
        if (error)
            *error = FormatString(IDS_TOO_LARGE, std::string("size"),
                                  FormatSizeLimit(static_cast<unsigned long long>(maxBytes)));
        return std::nullopt;
    };
    // By its size first, so that a large file is refused without reading it; and again as it
    // is read, since a file may grow, or not be a regular file.
    if (maxBytes >= 0 && reader.RegularFileSize() > maxBytes) return tooLarge();
    QByteArray whole, block;
    while (reader.ReadBlock(block, 4 * 1024 * 1024)) {
        if (maxBytes >= 0 && block.size() > maxBytes - whole.size()) return tooLarge();
        whole.append(block);
    }
    if (reader.Failed()) {
        if (error) *error = reader.ErrorText();
        return std::nullopt;
    }
    return whole;
}
