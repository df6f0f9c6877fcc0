#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// What an upload reads: a file on disk, streamed, or bytes in memory.
class IFtpUploadSource {
public:
    virtual ~IFtpUploadSource() = default;
    virtual uint64_t Size() const = 0;
    // Up to size bytes; 0 at the end. Throws CFtpFileException when the file cannot be read.
    virtual size_t Read(char* buffer, size_t size) = 0;
    // The name the status line shows; empty for bytes in memory.
    virtual std::string DisplayName() const = 0;
};

// A local file, opened at once: a file that cannot be opened throws before any connection.
class CFileUploadSource : public IFtpUploadSource {
public:
    explicit CFileUploadSource(const std::string& path);
    ~CFileUploadSource() override;
    CFileUploadSource(const CFileUploadSource&) = delete;
    CFileUploadSource& operator=(const CFileUploadSource&) = delete;

    uint64_t Size() const override { return m_size; }
    size_t Read(char* buffer, size_t size) override;
    std::string DisplayName() const override;

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    uint64_t m_size = 0;
};

class CMemoryUploadSource : public IFtpUploadSource {
public:
    explicit CMemoryUploadSource(const std::string& data) : m_data(data) {}
    uint64_t Size() const override { return m_data.size(); }
    size_t Read(char* buffer, size_t size) override;
    std::string DisplayName() const override { return {}; }

private:
    const std::string& m_data;
    size_t m_position = 0;
};
