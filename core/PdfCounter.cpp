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

QString CPdfCounter::JoinPrintedLines(QStringView text) {
    QString joined = text.toString();
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (joined[i] != u'\n' && joined[i] != u'\r') continue;
        // A run of line ends, blanks and page ends: one line end alone is where a printed line
        // was full; more, or a page end, end the paragraph.
        qsizetype end = i, lineEnds = 0;
        bool pageEnd = false;
        for (; end < joined.size(); ++end) {
            const QChar c = joined[end];
            if (c == u'\n' || (c == u'\r' && (end + 1 == joined.size() || joined[end + 1] != u'\n')))
                ++lineEnds;
            else if (c == u'\f')
                pageEnd = true;
            else if (c != u'\r' && c != u' ' && c != u'\t')
                break;
        }
        if (lineEnds <= 1 && !pageEnd)
            for (qsizetype k = i; k < end; ++k)
                if (joined[k] == u'\n' || joined[k] == u'\r') joined[k] = u' ';
        i = end - 1;
    }
    return joined;
}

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
    const QString text = DecodeText(bytes);
    bytes.clear();
    CountText(text, Context().TextSink() ? JoinPrintedLines(text) : QString());
    if (m_entry->GetWords() == 0)
        Context().Ui().ShowMessage(FormatString(IDS_NO_TEXT_FOUND, FileName()), MessageIcon::Information, true);
}
