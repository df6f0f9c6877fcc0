#include "core/TempFolder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/TerminationCleanup.h"

std::string GetTempFolder() {
    for (const char* name : {"tmp", "temp", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string folder(value);
            while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            return folder;
        }
    }
    return "/tmp";
}

CPrivateTempFolder::CPrivateTempFolder() {
    errno = 0;
    m_folder = std::make_unique<QTemporaryDir>(
        QFile::decodeName(QByteArray::fromStdString(GetTempFolder() + "/lexitally-XXXXXX")));
    // Absolute, so that a relative temporary folder such as "-t" cannot pass for an option
    // of the programs that are given paths inside it.
    if (m_folder->isValid()) {
        m_path = std::filesystem::absolute(QFile::encodeName(m_folder->path()).toStdString()).string();
        CTerminationCleanup::Instance().AddFolder(m_path);
    } else
        m_error = errno != 0 ? errno : EACCES;
}

CPrivateTempFolder::~CPrivateTempFolder() {
    m_folder.reset();
    if (IsValid()) CTerminationCleanup::Instance().ForgetFolder(m_path);
}
