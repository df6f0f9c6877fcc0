#include "core/PdfCounter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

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

bool EndsPrintedLine(QChar c) { return c == u'\n' || c == u'\r' || c == u'\f'; }

// Printed lines shorter than this stand apart from the body text: three fifths of the median
// length of the text's lines, blanks at their ends left out. Most lines of a page are the full
// lines of its paragraphs, so headings and list items fall below it, while a text of short
// lines only (slides, tables) keeps every line as long as the median.
qsizetype ShortLineLength(QStringView text) {
    std::vector<qsizetype> lengths;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !EndsPrintedLine(text[i])) continue;
        if (const qsizetype length = text.sliced(start, i - start).trimmed().size(); length > 0)
            lengths.push_back(length);
        start = i + 1;
    }
    if (lengths.empty()) return 0;
    std::nth_element(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2),
                     lengths.end());
    return lengths[lengths.size() / 2] * 3 / 5;
}

}  // namespace

void CPdfCounter::SetProgramFolder(const std::string& folder) { g_programFolder = folder; }

QString CPdfCounter::JoinPrintedLines(QStringView text) {
    QString joined = text.toString();
    const qsizetype shortLine = ShortLineLength(text);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (joined[i] != u'\n' && joined[i] != u'\r') {
            if (joined[i] == u'\f') lineStart = i + 1;
            continue;
        }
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
        // A short line before one that starts with a capital or a digit is a heading or a list
        // item: it ends its paragraph.
        const qsizetype lineLength = QStringView(joined).sliced(lineStart, i - lineStart).trimmed().size();
        const bool headingLike = lineLength < shortLine && end < joined.size() &&
                                 (joined[end].isUpper() || joined[end].isDigit());
        if (lineEnds <= 1 && !pageEnd && !headingLike)
            for (qsizetype k = i; k < end; ++k)
                if (joined[k] == u'\n' || joined[k] == u'\r') joined[k] = u' ';
        i = end - 1;
        lineStart = end;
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
