/*
 * Converts word-processing documents that LibreOffice imports into docx by running it headless on
 * a copy in a private temporary folder. Find locates the program on PATH. ConvertToDocx writes the
 * copy, runs LibreOffice under a time limit with its profile inside that folder, and reads back
 * the docx. When no docx comes out, ReportFailure turns the process outcome into a DocumentError.
 */
#include "office/automation/LibreOfficeConverter.h"

#include <QString>
#include <QStringList>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/ProcessRunner.h"
#include "core/TempFolder.h"
#include "engine/DocumentError.h"
#include "office/automation/EngineSupport.h"

namespace office::automation {

using engine::DocumentError;

namespace {

// A file URL for a path of any bytes: everything but unreserved characters and '/' is
// percent-encoded, so LibreOffice reads back exactly this path.
std::string FileUrl(const std::string& path) {
    // Two upper-case hex digits per encoded byte: a space (0x20) becomes "%20", and byte 0xE9
    // becomes "%E9", its high nibble 0xE picking 'E' and its low nibble 0x9 picking '9'.
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char byte : path) {
        if (std::isalnum(byte) || std::strchr("/-._~", byte)) {
            url += static_cast<char>(byte);
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0xF];
        }
    }
    return url;
}

// Goes through QString, so letters beyond ASCII are lowered too, not only A to Z.
std::string LowerCase(const std::string& text) { return QString::fromStdString(text).toLower().toStdString(); }

void WriteWholeFile(const std::string& path, const QByteArray& data) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data.constData(), data.size());
    file.close();
    // Checked after close, so a failure to open, write or flush the copy all end up here as one
    // error.
    if (!file)
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The document could not be copied for LibreOffice to convert it."));
}

// LibreOffice's own reason, from its "Error: ..." line, for a report that would otherwise
// only say that nothing came out.
std::string ReasonGiven(const std::string& standardError) {
    // Searches from the last line backwards, so the last "Error: " line wins; mid(7) drops the
    // seven characters of "Error: ". With no such line the result is empty and the message ends
    // "could not convert the document."
    const QStringList lines = QString::fromLocal8Bit(standardError).split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->startsWith(u"Error: ")) return ": " + line->mid(7).trimmed().toStdString();
    return {};
}

// The cases are tried in order: a process that never started, a timeout, an abnormal end (negative
// status), a nonzero exit status, and finally a clean exit that left no docx. Only that last case
// carries LibreOffice's own reason.
[[noreturn]] void ReportFailure(const ProcessOutcome& outcome, std::chrono::milliseconds timeLimit) {
    if (outcome.startError != 0)
        throw DocumentError(std::string("LibreOffice could not be started: ") + std::strerror(outcome.startError) +
                            ".");
    if (outcome.timedOut) {
        // Rounded up, so a limit of 90500 ms is reported as 91 seconds.
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(timeLimit).count();
        throw DocumentError("LibreOffice did not convert the document within " + std::to_string(seconds) + " seconds.");
    }
    if (outcome.exitStatus < 0)
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "LibreOffice ended abnormally while converting the document."));
    if (outcome.exitStatus != 0)
        throw DocumentError("LibreOffice could not convert the document (exit status " +
                            std::to_string(outcome.exitStatus) + ").");
    throw DocumentError("LibreOffice could not convert the document" + ReasonGiven(outcome.standardError) + ".");
}

}  // namespace

std::shared_ptr<const CLibreOfficeConverter> CLibreOfficeConverter::Find() {
    // "soffice" is tried first; the first name that FindProgramOnPath resolves to a non-empty path
    // is used.
    for (const char* name : {"soffice", "libreoffice"})
        if (std::string program = FindProgramOnPath(name); !program.empty())
            return std::make_shared<const CLibreOfficeConverter>(std::move(program));
    return nullptr;
}

CLibreOfficeConverter::CLibreOfficeConverter(std::string program, std::chrono::milliseconds timeLimit)
    : m_program(std::move(program)), m_timeLimit(timeLimit) {}

bool CLibreOfficeConverter::Converts(const std::string& extension) {
    // The list is split once, on first use. The extension is lowered before the lookup, so "WPD"
    // matches "wpd".
    static const QStringList kExtensions = QString::fromLatin1(kLibreOfficeWordExtensions).split(u' ');
    return !extension.empty() && kExtensions.contains(QString::fromStdString(LowerCase(extension)));
}

QByteArray CLibreOfficeConverter::ConvertToDocx(const QByteArray& document, const std::string& extension) const {
    CPrivateTempFolder folder;
    if (!folder.IsValid())
        throw DocumentError(std::string("No private temporary folder for the conversion: ") +
                            std::strerror(folder.Error()) + ".");
    // The copy's name is ours and its folder's path absolute, so nothing can be taken for an
    // option; the copy's extension, one of our list, helps LibreOffice pick the import filter.
    const std::string& base = folder.Path();
    // Example: extension "WPD" gives "document.wpd". An extension that is not on the list gives a
    // copy named just "document", with no extension.
    const std::string source = base + "/document" + (Converts(extension) ? "." + LowerCase(extension) : "");
    const std::string output = base + "/converted";
    WriteWholeFile(source, document);
    // The profile folder inside the temporary folder keeps this run apart from any LibreOffice the
    // user has open; -env:UserInstallation takes it as a file URL, hence FileUrl.
    const ProcessOutcome outcome = RunProcess(m_program,
                                              {"-env:UserInstallation=" + FileUrl(base + "/profile"), "--headless",
                                               "--norestore", "--convert-to", "docx", "--outdir", output, source},
                                              m_timeLimit);
    // LibreOffice names its output after the source's base name, so it lands at "document.docx". A
    // zero exit without this file still counts as a failure.
    const std::string converted = output + "/document.docx";
    if (!outcome.Succeeded() || !std::filesystem::exists(converted)) ReportFailure(outcome, m_timeLimit);
    return ReadDocumentFile(converted);
}

}  // namespace office::automation
