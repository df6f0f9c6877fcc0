/*
 * Builds the form body that summarises a quote's files, posts it to the web script with libcurl,
 * and builds the script's URL and quote page address from the web address and script folder. Post
 * gives up after fixed connect and total time limits and turns a transport failure or an HTTP
 * error status into CInternetException.
 */
#include "quote/QuoteRequest.h"

#include <curl/curl.h>

#include <memory>

#include "core/FileEntry.h"
#include "core/Strings.h"
#include "document/FileEntryList.h"
#include "quote/FileDetails.h"
#include "quote/QuoteErrors.h"

namespace {

constexpr long kConnectTimeoutSeconds = 20;
constexpr long kRequestTimeoutSeconds = 60;

std::string Pair(const char* key, size_t index, const std::string& value) {
    // Key "fwd", index 3 and value "120" give "&fwd3=120".
    return StrFormat("&%s%zu=%s", key, index, UrlEncode(value));
}

std::string Pair(const char* key, size_t index, uint64_t value) { return Pair(key, index, std::to_string(value)); }

}  // namespace

std::string UrlEncode(const std::string& value) {
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    // curl_easy_escape returns null on failure, which yields an empty string; the libcurl copy is
    // freed either way.
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

std::string CQuoteRequest::Body(const std::string& quoteNumber, const std::string& serverAddress,
                                const CFileEntryList& listed) {
    std::string body =
        StrFormat("q=%s&v=%s&lang=%s&ftpaddress=%s&fcount=%zu", UrlEncode(quoteNumber), UrlEncode(PlainVersionText()),
                  UrlEncode(LoadString(IDS_QUOTE_LANGUAGE)), UrlEncode(serverAddress), listed.Size());
    size_t index = 0;
    for (const auto& entry : listed) {
        // Indexes start at 1: the first file's fields end in "1".
        ++index;
        // The size is sent in whole KiB, rounded down: 5000 bytes gives 4.
        body += Pair("ftyp", index, entry->GetExtension()) + Pair("fsz", index, entry->GetSize() / 1024) +
                Pair("fwd", index, entry->GetWords()) + Pair("fchr", index, entry->GetCharactersWithoutSpaces()) +
                Pair("fchrsp", index, entry->GetCharactersWithSpaces()) +
                Pair("fln", index, entry->GetStandardLines()) + Pair("ftln", index, entry->GetTextLines()) +
                Pair("fpa", index, entry->GetParagraphs()) + Pair("fpg", index, entry->GetPages());
    }
    return body;
}

std::string CQuoteRequest::ScriptUrl() const {
    return StrFormat("http://%s%s/%s", m_webAddress, m_scriptFolder, kScriptName);
}

std::string CQuoteRequest::QuotePageAddress(const std::string& quoteNumber, bool invalid) const {
    return ScriptUrl() + "?q=" + UrlEncode(quoteNumber) + (invalid ? "&error=1" : "");
}

void CQuoteRequest::Post(const std::string& body) const {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw CInternetException(tr("The network library could not be started.").toStdString());
    // The one header of the request; libcurl's own Accept and Expect are left out.
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    // A header with nothing after the colon removes the one libcurl would add.
    headers = curl_slist_append(headers, "Accept:");
    headers = curl_slist_append(headers, "Expect:");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);
    char error[CURL_ERROR_SIZE] = {};
    const std::string url = ScriptUrl();
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Restricts the request to HTTP and HTTPS.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    // Keeps libcurl from using signals for its time limits, which a multithreaded program needs.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    // The answer is not read.
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_OK) {
        // The answer's page is not read, but a script that is missing or failed has not taken the request.
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed, so a 3xx counts as taken; 4xx and 5xx do not.
        if (status < 400) return;
        throw CInternetException(tr("The web script %1 did not take the quote request (HTTP status %2).")
                                     .arg(QString::fromStdString(url))
                                     .arg(status)
                                     .toStdString());
    }
    // The error buffer holds libcurl's detail when it filled it; otherwise the result code's
    // generic text is used.
    const std::string detail = error[0] ? error : curl_easy_strerror(result);
    throw CInternetException(tr("The quote request could not be sent to %1: %2.")
                                 .arg(QString::fromStdString(url), QString::fromStdString(detail))
                                 .toStdString());
}
