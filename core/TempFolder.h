#pragma once
#include <string>

// The folder for temporary files: "tmp", then "temp", then TMPDIR, then /tmp; without a
// trailing slash.
std::string GetTempFolder();

// A folder that only this user can enter, by its absolute path, removed with everything in it
// on destruction.
class CPrivateTempFolder {
public:
    CPrivateTempFolder();
    ~CPrivateTempFolder();
    CPrivateTempFolder(const CPrivateTempFolder&) = delete;
    CPrivateTempFolder& operator=(const CPrivateTempFolder&) = delete;

    bool IsValid() const { return !m_path.empty(); }
    int Error() const { return m_error; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_error = 0;
};
