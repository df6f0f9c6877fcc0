#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// A failure that has already been reported to the user; per-file and per-command loops
// catch it silently.
class CUserException : public std::exception {
public:
    const char* what() const noexcept override { return "failure already reported"; }
};

// An automation call failed with a status code only (the server gave no description).
class COleException : public std::exception {
public:
    explicit COleException(int32_t scode) : m_scode(scode) {}
    int32_t Scode() const { return m_scode; }
    const char* what() const noexcept override { return "automation error"; }

private:
    int32_t m_scode;
};

// An automation call failed and the server described the error.
class CDispatchException : public std::exception {
public:
    CDispatchException(int32_t scode, std::string source, std::string description, uint16_t errorCode = 0)
        : m_scode(scode), m_source(std::move(source)), m_description(std::move(description)), m_errorCode(errorCode) {}
    int32_t Scode() const { return m_scode; }
    uint16_t ErrorCode() const { return m_errorCode; }
    const std::string& Source() const { return m_source; }
    const std::string& Description() const { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    int32_t m_scode;
    std::string m_source;
    std::string m_description;
    uint16_t m_errorCode;
};

// A bound of the whole file was passed (objects opened, text expanded, nesting): the file is
// left out even when an embedded object passed it, unlike an object that merely cannot be read.
class CFileLimitExceeded : public CDispatchException {
public:
    using CDispatchException::CDispatchException;
};

// Status codes used across the office layer.
namespace scode {
constexpr int32_t kMemberNotFound = static_cast<int32_t>(0x80020003);
constexpr int32_t kWordNotAvailable = static_cast<int32_t>(0x800A11FD);
constexpr int32_t kExcelError = static_cast<int32_t>(0x800A03EC);
constexpr int32_t kDispatchException = static_cast<int32_t>(0x80020009);
constexpr int32_t kServerUnavailable = static_cast<int32_t>(0x800401F3);  // class not registered
constexpr int32_t kServerGone = static_cast<int32_t>(0x800706BA);
}  // namespace scode
