#pragma once
#include <QCoreApplication>
#include <string>

class CFileEntryList;

// The web side of a quote: the summary posted to the agency's script and the addresses of
// its quote page. Every value of the form is URL-encoded.
class CQuoteRequest {
    Q_DECLARE_TR_FUNCTIONS(CQuoteRequest)

public:
    static constexpr char kScriptName[] = "iq.asp";

    CQuoteRequest(std::string webAddress, std::string scriptFolder)
        : m_webAddress(std::move(webAddress)), m_scriptFolder(std::move(scriptFolder)) {}

    static std::string Body(const std::string& quoteNumber, const std::string& serverAddress,
                            const CFileEntryList& listed);
    // "http://<web address><folder>/iq.asp"
    std::string ScriptUrl() const;
    // The quote page; invalid adds "&error=1".
    std::string QuotePageAddress(const std::string& quoteNumber, bool invalid) const;
    // Posts the body; the answer is not read. Throws CInternetException.
    void Post(const std::string& body) const;

private:
    std::string m_webAddress;
    std::string m_scriptFolder;
};

std::string UrlEncode(const std::string& value);
