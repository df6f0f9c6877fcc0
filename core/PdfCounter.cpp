#include "core/PdfCounter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/Exceptions.h"
#include "core/ProcessRunner.h"
#include "core/Strings.h"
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

QByteArray CPdfCounter::RunExtractor() {
    // An absolute path cannot be taken for an option of the extractor. The text comes through
    // a pipe ("-"), so it is capped as it arrives and never fills a disk.
    const std::string pdfPath = std::filesystem::absolute(m_entry->GetPath()).string();
    const int timeLimit = Context().Settings().pdfTimeLimitSeconds;
    ProcessOptions options;
    options.timeLimit = std::chrono::seconds(timeLimit);
    options.stopRequested = [this] { return Context().StopRequested(); };  // a slow extraction ends with the count
    options.standardOutputLimit = kMaxExtractedText;
    ProcessOutcome outcome = RunProcess(ExtractorPath(), {pdfPath, "-"}, options);
    Context().ThrowIfStopped();
    if (outcome.startError != 0)
        ReportSystemError(outcome.startError,
                          FormatString(IDS_EXTRACTOR_NOT_RUN, FileName(), std::string(kExtractorName)));
    if (outcome.timedOut) {
        Context().Ui().ShowMessage(FormatString(IDS_EXTRACTION_TIMED_OUT, FileName(), timeLimit), MessageIcon::Error,
                                   true);
        throw CUserException();
    }
    if (outcome.outputTooLarge)
        Reject(FormatString(IDS_TOO_LARGE, std::string("text"), FormatSizeLimit(kMaxExtractedText)));
    ReportExtractorMessages(outcome);
    return QByteArray::fromStdString(outcome.standardOutput);
}

void CPdfCounter::ReportExtractorMessages(const ProcessOutcome& outcome) const {
    std::string report = outcome.standardError;
    if (report.empty()) return;
    report = TrimExtractorReport(std::move(report));
    if (outcome.standardErrorLinesLeftOut > 0)
        report += FormatString(IDS_REPORT_LINES_LEFT_OUT, std::to_string(outcome.standardErrorLinesLeftOut));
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
    QByteArray bytes = RunExtractor();
    ActivityTick();
    CollapseBlankRuns(bytes);
    ActivityTick();
    CTextDecoder decoder;
    QString text;
    decoder.Decode(bytes, text);
    decoder.Finish(text);
    bytes.clear();
    CountText(text);
    if (m_entry->GetWords() == 0)
        Context().Ui().ShowMessage(FormatString(IDS_NO_TEXT_FOUND, FileName()), MessageIcon::Information, true);
}
