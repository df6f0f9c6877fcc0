#pragma once
#include <QTemporaryDir>
#include <memory>
#include <string>

// The folder for temporary files: "tmp", then "temp", then TMPDIR, then /tmp; without a
// trailing slash.
std::string GetTempFolder();

// A folder that only this user can enter (QTemporaryDir), by its absolute path, in the
// temporary folder above, removed with everything in it on destruction, or by
// CTerminationCleanup when a signal ends the program first.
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
    std::unique_ptr<QTemporaryDir> m_folder;
    std::string m_path;
    int m_error = 0;
};
