#pragma once
#include <stdexcept>
#include <string>

// A failure of the connection or of a command on the FTP or web server. When the server
// refused something, its last reply says why better than any text of ours.
class CInternetException : public std::runtime_error {
public:
    explicit CInternetException(const std::string& message, std::string serverReply = {})
        : std::runtime_error(message), m_serverReply(std::move(serverReply)) {}
    const std::string& ServerReply() const { return m_serverReply; }
    // What the user is shown: the server's reply when there is one.
    std::string Text() const { return m_serverReply.empty() ? std::string(what()) : m_serverReply; }

private:
    std::string m_serverReply;
};

// A file of a transfer could not be found, opened, read or written.
class CFtpFileException : public std::runtime_error {
public:
    enum class Cause { FileNotFound, AccessDenied, ReadError, WriteError, Generic };

    CFtpFileException(Cause cause, std::string fileName, const std::string& message)
        : std::runtime_error(message), m_cause(cause), m_fileName(std::move(fileName)) {}
    Cause GetCause() const { return m_cause; }
    // The remote name, or the local path, that the failure is about.
    const std::string& FileName() const { return m_fileName; }

private:
    Cause m_cause;
    std::string m_fileName;
};
