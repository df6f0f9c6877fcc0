#include "core/PdfCounter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/Exceptions.h"
#include "core/FileReading.h"
#include "core/ProcessRunner.h"
#include "core/Strings.h"
#include "core/TempFolder.h"
#include "core/UserInterface.h"
#include "text/TextDecoder.h"

namespace {

std::string g_programFolder;

std::string ExtractorPath() {
    if (!g_programFolder.empty()) {
        const std::string local = g_programFolder + CPdfCounter::kExtractorName;
        if (access(local.c_str(), X_OK) == 0) return local;
    }
    return CPdfCounter::kExtractorName;
}

// Collapses every run of blanks (0x20 only) to one blank.
void CollapseBlankRuns(QByteArray& text) {
    qsizetype out = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != ' ' || out == 0 || text[out - 1] != ' ') text[out++] = text[i];
    text.resize(out);
}

}  // namespace

void CPdfCounter::SetProgramFolder(const std::string& folder) { g_programFolder = folder; }

std::string CPdfCounter::TrimExtractorReport(std::string report) {
    const auto lastLineFeed = report.rfind('\n');
    if (lastLineFeed != std::string::npos) report.resize(lastLineFeed);
    return report;
}

void CPdfCounter::ReportSystemError(int error, const std::string& prefix) const {
    Context().Ui().ShowMessage(
        FormatString(IDS_SYSTEM_ERROR, prefix, FileName(), std::string(std::strerror(error)) + "\n", error),
        MessageIcon::Information, true);
    throw CUserException();
}

void CPdfCounter::RunExtractor(const std::string& outputPath) {
    // An absolute path cannot be taken for an option of the extractor.
    const std::string pdfPath = std::filesystem::absolute(m_entry->GetPath()).string();
    // A slow extraction ends when the count is stopped.
    const ProcessOutcome outcome =
        RunProcess(ExtractorPath(), {pdfPath, outputPath}, std::nullopt, [this] { return Context().StopRequested(); });
    Context().ThrowIfStopped();
    const int error = outcome.startError;
    std::string report = outcome.standardError;
    if (error != 0)
        ReportSystemError(error, FormatString(IDS_EXTRACTOR_NOT_RUN, FileName(), std::string(kExtractorName)));
    if (report.empty()) return;
    report = TrimExtractorReport(std::move(report));
    if (report.find("continuing anyway") != std::string::npos) {
        Context().Ui().ShowMessage(FormatString(IDS_EXTRACTION_WARNING, FileName(), report), MessageIcon::Warning,
                                   true);
        return;
    }
    Context().Ui().ShowMessage(FormatString(IDS_EXTRACTION_FAILED, FileName(), report), MessageIcon::Error, true);
    throw CUserException();
}

void CPdfCounter::CountFile() {
    CWaitCursor wait(Context().Ui());
    ActivityTick();
    CheckDocumentFileAccess();
    CPrivateTempFolder folder;
    if (!folder.IsValid()) ReportSystemError(folder.Error(), {});
    const std::string outputPath = folder.Path() + "/lxtextextract.txt";
    RunExtractor(outputPath);
    ActivityTick();
    QByteArray bytes = ReadWholeFile(outputPath).value_or(QByteArray());
    CollapseBlankRuns(bytes);
    ActivityTick();
    CTextDecoder decoder;
    QString text;
    decoder.Decode(bytes, text);
    decoder.Finish(text);
    CountText(text);
    if (m_entry->GetWords() == 0)
        Context().Ui().ShowMessage(FormatString(IDS_NO_TEXT_FOUND, FileName()), MessageIcon::Information, true);
}
