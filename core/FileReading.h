#pragma once
#include <QByteArray>
#include <optional>
#include <string>

// Reads a file block by block through a plain descriptor (paths are bytes on Linux and
// need not be valid UTF-8).
class CFileReader {
public:
    explicit CFileReader(const std::string& path);
    ~CFileReader();
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    // Replaces block with up to maxBytes next bytes; false at the end of the file or on failure.
    bool ReadBlock(QByteArray& block, qsizetype maxBytes);
    bool Failed() const { return m_error != 0; }
    // The size of a regular file; -1 for anything else (a pipe, a device) or when unknown.
    qint64 RegularFileSize() const;
    std::string ErrorText() const;

private:
    int m_fd = -1;
    int m_error = 0;
};

// The first bytes of a file; nullopt when it cannot be opened or read.
std::optional<QByteArray> ReadFileHead(const std::string& path, qsizetype maxBytes);
// The whole file; nullopt (with the reason in error) when it cannot be read, or when it holds
// more than maxBytes (the reason then says it is too large).
std::optional<QByteArray> ReadWholeFile(const std::string& path, std::string* error = nullptr, qsizetype maxBytes = -1);
