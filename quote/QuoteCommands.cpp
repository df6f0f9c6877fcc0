/*
 * Carries out the quote commands against the document, its FTP transfer and the window. Requesting
 * a quote creates the quote's remote folder, uploads the file details and posts the summary to the
 * web script; checking downloads those details and compares them with the list; uploading sends
 * each listed and reference file into the quote's folder. The modified flag and quote number
 * change only after the last step succeeds, so a failure or a Cancel leaves them as they were.
 */
#include "quote/QuoteCommands.h"

#include <sys/stat.h>

#include "core/Exceptions.h"
#include "core/FileEntry.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "core/UserInterface.h"
#include "quote/FileDetails.h"
#include "quote/QuoteErrors.h"
#include "quote/QuoteNumber.h"
#include "quote/QuoteRequest.h"
#include "quote/QuoteUserInterface.h"
#include "quote/VerbalisDoc.h"

namespace {

// Reference files are numbered from here, so in the quote folder "0003-a.doc" is a listed file and
// "8001-b.doc" a reference file.
constexpr int kFirstReferenceIndex = 8000;

bool Exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern would match at every position without moving on.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

bool CQuoteCommands::CanRequestQuote() const { return m_document.IsModified(); }

bool CQuoteCommands::CanUpload() const {
    // True only after a request or check has succeeded and the list has not changed since.
    return !m_document.IsModified() && !m_document.GetList().Empty() && !m_document.CurrentQuoteNumber().empty();
}

void CQuoteCommands::ShowError(const std::string& text) { m_ui.Ui().ShowMessage(text, MessageIcon::Error, false); }

void CQuoteCommands::RequestQuote() {
    const std::string quoteNumber = NewQuoteNumber();
    CQuoteFtpTransfer& ftp = m_document.Ftp();
    try {
        ftp.EnsureCredentials();
        ftp.CreateRemoteFolder(quote_paths::QuoteFolder(quoteNumber));
        const std::string details = WriteFileDetails(quoteNumber, m_document.GetList(), m_document.GetReferenceList());
        // false means the user cancelled: the folder just created stays on the server, but nothing
        // else changes.
        if (!ftp.UploadData(details, quote_paths::FileDetailsPath(quoteNumber))) return;
        const CQuoteRequest request(m_document.WebAddress(), m_document.WebCgiFolder());
        {
            CWaitCursor wait(m_ui.Ui());
            // The wait cursor is shown only while the post blocks this thread.
            request.Post(CQuoteRequest::Body(quoteNumber, ftp.GetServerAddressText(), m_document.GetList()));
        }
        m_ui.OpenBrowser(request.QuotePageAddress(quoteNumber, false));
        m_document.SetModifiedFlag(false);
        m_document.SetCurrentQuoteNumber(quoteNumber);
    } catch (const CInternetException& error) {
        ShowError(error.Text());
    } catch (const CFtpFileException& error) {
        ShowError(error.what());
    }
}

void CQuoteCommands::FtpServer() {
    CQuoteFtpTransfer& ftp = m_document.Ftp();
    const auto address = m_ui.AskServerAddress(ftp.GetServerAddress());
    if (!address) return;
    // The address is used from now on even when saving it fails; only a warning is shown. It is
    // saved as an int and cast back to uint32_t when read.
    ftp.SetServerAddress(*address);
    if (!Settings().WriteProfileInt("", settings::kFtpIpAddress, static_cast<int>(*address)))
        m_ui.Ui().ShowMessage(FormatString(IDS_SETTING_NOT_SAVED, std::string(settings::kFtpIpAddress)),
                              MessageIcon::Warning, false);
}

void CQuoteCommands::CheckPreviousQuote() {
    const auto quoteNumber = m_ui.AskQuoteNumber();
    if (!quoteNumber) return;
    // Used below to replace the server path in an error text with the bare quote number the user
    // typed.
    const std::string path = quote_paths::FileDetailsPath(*quoteNumber);
    try {
        Check(*quoteNumber);
    } catch (const CInternetException& error) {
        ShowError(error.Text());
    } catch (const CFtpFileException& error) {
        std::string text = ReplaceAll(error.what(), path, *quoteNumber);
        if (error.GetCause() == CFtpFileException::Cause::FileNotFound)
            text += "\n\n" + FormatString(IDS_QUOTE_CHECK_NUMBER, *quoteNumber);
        ShowError(text);
    } catch (const CUserException&) {
    }
}

void CQuoteCommands::Check(const std::string& quoteNumber) {
    CQuoteFtpTransfer& ftp = m_document.Ftp();
    ftp.EnsureCredentials();
    std::string details;
    if (!ftp.Download(details, quote_paths::FileDetailsPath(quoteNumber))) return;
    CFileEntryList listed, reference;
    ReadFileDetails(details, listed, reference);
    const CQuoteRequest request(m_document.WebAddress(), m_document.WebCgiFolder());
    // Equal lists mean the files listed now are the quote's, so the quote stays valid.
    bool valid = m_document.GetList().Equals(listed);
    if (!valid) {
        // The list becomes the quote's, counted afresh from the files as they are now.
        m_document.ClearList();
        std::vector<std::string> paths;
        for (const auto& entry : listed)
            if (Exists(entry->GetPath())) paths.push_back(entry->GetPath());
        if (!paths.empty()) m_ui.CountPaths(paths);
        valid = m_document.GetList().Equals(listed);
        // Reset so that folders in the quote's reference list are asked about anew.
        m_document.ResetFolderAnswer();
        for (const auto& entry : reference)
            if (Exists(entry->GetPath())) m_document.AddReferencePath(entry->GetPath(), m_ui.Ui());
    }
    if (!valid) {
        m_ui.Ui().ShowMessage(LoadString(IDS_QUOTE_NO_LONGER_VALID), MessageIcon::Error, false);
        // The page is opened with "&error=1"; the modified flag and quote number stay unchanged,
        // though the list has already been rebuilt.
        m_ui.OpenBrowser(request.QuotePageAddress(quoteNumber, true));
        return;
    }
    m_ui.OpenBrowser(request.QuotePageAddress(quoteNumber, false));
    m_document.SetModifiedFlag(false);
    m_document.SetCurrentQuoteNumber(quoteNumber);
}

void CQuoteCommands::Upload() {
    if (!CanUpload()) return;
    try {
        UploadAll();
    } catch (const CInternetException& error) {
        ShowError(error.Text());
    } catch (const CFtpFileException& error) {
        ShowError(error.what());
    }
}

// One connection and one progress display per file; a Cancel ends the batch.
void CQuoteCommands::UploadAll() {
    CQuoteFtpTransfer& ftp = m_document.Ftp();
    const std::string& quoteNumber = m_document.CurrentQuoteNumber();
    int index = 0;
    for (const auto& entry : m_document.GetList()) {
        // A false (Cancel) ends the batch; files already sent stay on the server.
        if (!ftp.UploadFile(entry->GetPath(),
                            quote_paths::UploadedFilePath(quoteNumber, index++, entry->GetFileName())))
            return;
    }
    index = kFirstReferenceIndex;
    for (const auto& entry : m_document.GetReferenceList()) {
        if (!ftp.UploadFile(entry->GetPath(),
                            quote_paths::UploadedFilePath(quoteNumber, index++, entry->GetFileName())))
            return;
    }
}
