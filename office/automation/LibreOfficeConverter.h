#pragma once
// An installed LibreOffice as one more file converter of the word processor: it turns a
// word-processing document that our readers cannot read into docx, which they can.
#include <QByteArray>
#include <chrono>
#include <memory>
#include <string>

namespace office::automation {

// The word-processing formats that LibreOffice's Writer imports and our readers do not:
// WordPerfect, Microsoft Works and Write, StarOffice texts and templates (XML and binary),
// Lotus Word Pro, compressed AbiWord, ClarisWorks and the other classic Macintosh word
// processors, Hangul, Apple Pages, BroadBand eBook and Pocket Word. Only formats that are
// binary or zipped are listed: a text-based one (flat OpenDocument, AbiWord, FictionBook,
// T602, Uniform Office Format) passes the plain-text counter's test, which comes first, and
// names that other kinds of files share (xml, zip, pdb) would bring those files here.
inline constexpr const char* kLibreOfficeWordExtensions =
    "wpd wps wpt sxw stw sdw wri lwp zabw cwk mw mcw mwd wn hwp pages lrf psw";

// How long one conversion may take before LibreOffice and its helpers are killed; a
// document that takes longer is reported as not converted.
inline constexpr std::chrono::seconds kConversionTimeLimit{120};

class CLibreOfficeConverter {
public:
    // The converter for "soffice", or else "libreoffice", found on PATH; null without either.
    static std::shared_ptr<const CLibreOfficeConverter> Find();

    explicit CLibreOfficeConverter(std::string program, std::chrono::milliseconds timeLimit = kConversionTimeLimit);

    const std::string& Program() const { return m_program; }
    // Whether the extension (without dot, any letter case) is one of kLibreOfficeWordExtensions.
    static bool Converts(const std::string& extension);
    // The document, a file with that extension, converted to docx. It is converted from a
    // copy in a private temporary folder, which also holds LibreOffice's profile and output,
    // so neither the file's name nor another LibreOffice of the user plays any part.
    // DocumentError when it cannot be converted.
    QByteArray ConvertToDocx(const QByteArray& document, const std::string& extension) const;

private:
    std::string m_program;
    std::chrono::milliseconds m_timeLimit;
};

}  // namespace office::automation
