#pragma once
// An installed LibreOffice as one more file converter of the word processor: it turns a
// word-processing document that our readers cannot read into docx, which they can.
#include <QByteArray>
#include <chrono>
#include <memory>
#include <string>

namespace engine::automation {

// The word-processing formats that LibreOffice's Writer imports and our readers do not:
// WordPerfect, Microsoft Works and Write, StarOffice (XML and binary) texts and templates,
// flat OpenDocument text, Lotus Word Pro, AbiWord, ClarisWorks and the other classic
// Macintosh word processors, T602, Hangul, Apple Pages, Uniform Office Format text,
// FictionBook, BroadBand eBook and Pocket Word. Names that other kinds of files share
// (xml, zip, pdb, txt, csv) are left out: LibreOffice would read those as plain text.
inline constexpr const char* kLibreOfficeWordExtensions =
    "wpd wps wpt sxw stw sdw fodt wri lwp abw zabw cwk mw mcw mwd wn 602 hwp pages uot fb2 lrf psw";

// How long one conversion may take before LibreOffice and its helpers are killed; a
// document that takes longer is reported as not converted.
inline constexpr std::chrono::seconds kConversionTimeLimit{120};

class CLibreOfficeConverter {
public:
    // The converter for "soffice", or else "libreoffice", found on PATH; null without either.
    static std::shared_ptr<const CLibreOfficeConverter> Find();

    explicit CLibreOfficeConverter(std::string program,
                                   std::chrono::milliseconds timeLimit = kConversionTimeLimit);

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

}  // namespace engine::automation
