#pragma once
#include <cstdio>
#include <optional>
#include <string>

// The tips file, read one tip at a time from a remembered byte position. A tip is a line that
// does not start with a blank, a tab, a line end or ";", so empty, indented and comment lines
// are skipped. After the last tip the reading goes on at the first.
class CTipsFile {
public:
    explicit CTipsFile(const std::string& path);
    ~CTipsFile();
    CTipsFile(const CTipsFile&) = delete;
    CTipsFile& operator=(const CTipsFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // The file's modification time as ctime writes it, without the line end. It changes
    // whenever the file is edited or replaced, which makes a stored position meaningless.
    std::string TimeStamp() const;
    bool Seek(long position);
    long Position() const;
    // The next tip without its line end; nothing when the file holds no tip or cannot be read.
    std::optional<std::string> ReadNextTip();

private:
    static bool IsTipLine(const char* line);

    std::FILE* m_file = nullptr;
};
