#pragma once
#include <string>
#include <vector>

#include "support/TestEnvironment.h"

// Sets PATH for the lifetime of the object and restores it afterwards.
class CScopedPath {
public:
    explicit CScopedPath(const std::string& path);
    ~CScopedPath();
    CScopedPath(const CScopedPath&) = delete;
    CScopedPath& operator=(const CScopedPath&) = delete;

private:
    std::string m_saved;
    bool m_wasSet;
};

// A stand-in for LibreOffice: a shell script called name (soffice unless told) in a folder
// that is the whole of PATH while the object lives, so no LibreOffice needs to be installed.
// The script logs its arguments one per line, sets $out to its --outdir and $source to its
// last argument, and then runs the action's shell lines.
class CFakeOfficeSuite {
public:
    explicit CFakeOfficeSuite(const std::string& action, const std::string& name = "soffice");

    const std::string& ProgramPath() const { return m_program; }
    // The arguments of the last run; empty when the script did not run.
    std::vector<std::string> Arguments() const;
    // A file in a folder of the fake's own, for the action to read or write.
    std::string FilePath(const std::string& name) const { return m_folder.Path(name); }
    void WriteFile(const std::string& name, const std::string& bytes) const { m_folder.Write(name, bytes); }

private:
    CTempDir m_folder;
    std::string m_program;
    CScopedPath m_path;
};
