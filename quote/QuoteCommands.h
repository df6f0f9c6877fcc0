#pragma once
#include <QCoreApplication>
#include <string>

class CVerbalisDoc;
class IQuoteUserInterface;

// The quote service's four commands: request a quote for the listed files, set the FTP
// server, check a previous quote (rebuilding the list from it when it differs) and upload
// the files of the current quote. Failures are told to the user; the lists stay as they
// were at the failing step.
class CQuoteCommands {
    Q_DECLARE_TR_FUNCTIONS(CQuoteCommands)

public:
    CQuoteCommands(CVerbalisDoc& document, IQuoteUserInterface& ui) : m_document(document), m_ui(ui) {}

    bool CanRequestQuote() const;
    bool CanUpload() const;

    void RequestQuote();
    void FtpServer();
    void CheckPreviousQuote();
    void Upload();

private:
    void Check(const std::string& quoteNumber);
    void UploadAll();
    void ShowError(const std::string& text);

    CVerbalisDoc& m_document;
    IQuoteUserInterface& m_ui;
};
