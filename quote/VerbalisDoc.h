#pragma once
#include <string>
#include <vector>

#include "document/LexitallyDoc.h"
#include "quote/QuoteFtpTransfer.h"

class IUserInterface;

// The quote service's document: the file list, the reference files that travel with a quote
// uncounted, the FTP engine, the agency's web settings and the number of the current quote.
// Its modified flag says that the list changed since the last quote; reference files do not
// set it.
class CVerbalisDoc : public CLexitallyDoc {
public:
    // The agency's web host when "Web Address" is not set.
    static constexpr char kDefaultWebAddress[] = "quotes.verbalis.example";

    CVerbalisDoc();
    ~CVerbalisDoc() override;

    // "FTP IP Address", the connection settings, "Web Address" and "Web CGI Folder".
    void ReadSettings();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified) { m_modified = modified; }
    const std::string& CurrentQuoteNumber() const { return m_quoteNumber; }
    void SetCurrentQuoteNumber(const std::string& number) { m_quoteNumber = number; }

    const CFileEntryList& GetReferenceList() const { return m_references; }
    // Empties the reference list and the file list.
    void NewDocument();
    // A file, or a folder's files after the folder question; paths listed already and
    // paths that do not exist are passed over.
    void AddReferencePath(const std::string& path, IUserInterface& ui);
    // The next folder is asked about again (each drop starts afresh).
    void ResetFolderAnswer() { m_folderAnswer = FolderAnswerState::Ask; }
    void RemoveReferenceEntries(const std::vector<CFileEntry*>& entries);
    // Views of the reference list; told ListChanged when it changes.
    void AddReferenceObserver(IDocumentObserver* observer);
    void RemoveReferenceObserver(IDocumentObserver* observer);

    CQuoteFtpTransfer& Ftp() { return m_ftp; }
    const std::string& WebAddress() const { return m_webAddress; }
    const std::string& WebCgiFolder() const { return m_webCgiFolder; }

private:
    enum class FolderAnswerState { Ask, YesToAll, NoToAll };
    // Sets the modified flag whenever the file list changes.
    class CListWatch : public IDocumentObserver {
    public:
        explicit CListWatch(CVerbalisDoc& document) : m_document(document) {}
        void EntryInserted(size_t) override { m_document.m_modified = true; }
        void Update(UpdateHint hint) override {
            if (hint != UpdateHint::OptionsChanged) m_document.m_modified = true;
        }

    private:
        CVerbalisDoc& m_document;
    };

    bool AskAddFolder(const std::string& path, IUserInterface& ui);
    void NotifyReferenceViews();

    CFileEntryList m_references;
    CQuoteFtpTransfer m_ftp;
    std::string m_webAddress;
    std::string m_webCgiFolder;
    std::string m_quoteNumber;
    bool m_modified = false;
    FolderAnswerState m_folderAnswer = FolderAnswerState::Ask;
    CListWatch m_listWatch{*this};
    std::vector<IDocumentObserver*> m_referenceObservers;
};
