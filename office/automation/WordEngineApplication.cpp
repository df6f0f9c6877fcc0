/*
 * Serves the word processor's application object over the engine. The application builds one
 * selection, one documents collection that shares it, and a converter list fixed at construction:
 * the engine's own entries plus LibreOffice when it was found. Open, Add and AddFromTemplate all
 * end in Track, which keeps only weak references, so a document the caller releases drops out of
 * the count. Read-only opens choose a reader by content and hand the bytes to LibreOffice only
 * when none of ours recognises them. After Quit, each member that calls CheckRunning throws the
 * server-gone error.
 */
#include "office/automation/WordEngineApplication.h"

#include <algorithm>
#include <filesystem>

#include "office/automation/DocumentOpener.h"
#include "office/automation/EngineApplications.h"
#include "office/automation/EngineSupport.h"

namespace office::automation {

namespace {

// The formats read beside the word processor's own (doc, docx, dot, dotx and rtf).
const std::vector<WordFileConverterInfo> kEngineConverters = {
    {QStringLiteral("engine:rtf"), QStringLiteral("rtf")},
    {QStringLiteral("engine:odt"), QStringLiteral("odt ott")},
    {QStringLiteral("engine:docm"), QStringLiteral("docm dotm")},
};

// One entry of the converter list; sharing ownership of its info keeps the entry usable for as
// long as the caller holds it.
class CEngineFileConverter : public office::IWordFileConverter {
public:
    explicit CEngineFileConverter(std::shared_ptr<const WordFileConverterInfo> info) : m_info(std::move(info)) {}
    QString Path() override { return m_info->path; }
    QString Extensions() override { return m_info->extensions; }

private:
    std::shared_ptr<const WordFileConverterInfo> m_info;
};

// Copies the fixed engine list and, when a LibreOffice converter exists, appends it as the last
// entry with its word extensions; with a null converter the result holds only the three engine
// entries, otherwise four.
std::shared_ptr<const std::vector<WordFileConverterInfo>> ConvertersWith(const CLibreOfficeConverter* libreOffice) {
    auto converters = std::make_shared<std::vector<WordFileConverterInfo>>(kEngineConverters);
    if (libreOffice)
        converters->push_back(
            {QString::fromStdString(libreOffice->Program()), QString::fromLatin1(kLibreOfficeWordExtensions)});
    return converters;
}

// The extension without its dot, as the file's name has it.
std::string ExtensionOf(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    // For "report.docx" extension() gives ".docx" and this returns "docx"; a name with no
    // extension yields "" and skips substr(1), which would throw on an empty string.
    return extension.empty() ? extension : extension.substr(1);
}

class CEngineWordWindow : public office::IWordWindow {
public:
    void SetVisible(bool) override {}  // the engine has no windows
};

}  // namespace

// Erases every entry whose document was released or closed, so the count covers only live,
// unclosed documents; e.g. three tracked, one released and one closed, leaves 1.
int32_t CEngineWordDocuments::Count() {
    std::erase_if(m_documents, [](const auto& weak) {
        auto document = weak.lock();
        return !document || document->IsClosed();
    });
    return static_cast<int32_t>(m_documents.size());
}

office::Ref<office::IWordDocument> CEngineWordDocuments::Open(const office::WordOpenArguments& arguments) {
    // Every opened document gets an edit session, read-only ones included, so its editing members
    // have a session to use.
    const WordEditContext editing{CWordEditSession::ForFile(arguments.fileName, arguments.readOnly), m_selection};
    // A document opened for editing is counted from its edited content, when asked.
    if (!arguments.readOnly) return Track(std::make_shared<CEngineWordDocument>(editing));
    // A read-only document reads its counting model here, and a failed read or conversion becomes
    // a dispatch error before Track runs, so a failed open adds nothing to the list.
    auto document = WithDispatchErrors([&] {
        return std::make_shared<CEngineWordDocument>(ReadWordDocumentModel(ReadForOurReaders(arguments.fileName)),
                                                     editing);
    });
    return Track(std::move(document));
}

office::Ref<office::IWordDocument> CEngineWordDocuments::AddFromTemplate(const std::string& templatePath,
                                                                         bool newTemplate) {
    // Documents from a template get no counting model here; it is read from the session when a
    // counting member first asks.
    return Track(std::make_shared<CEngineWordDocument>(
        WordEditContext{CWordEditSession::FromTemplate(templatePath, newTemplate), m_selection}));
}

// Content picks the reader; LibreOffice gets only files that none of our readers knows and
// whose extension it was offered for. It imports any plain text, so a damaged file of a
// format of ours would otherwise be counted as text instead of reported.
QByteArray CEngineWordDocuments::ReadForOurReaders(const std::string& path) const {
    const std::string extension = ExtensionOf(path);
    // Conversion is possible only when a LibreOffice converter exists and it handles this
    // extension.
    const bool convertible = m_converter && CLibreOfficeConverter::Converts(extension);
    QByteArray data = ReadDocumentFile(path, convertible);
    // Only content that no reader of ours identifies is converted; a file whose content is
    // recognised stays with our readers whatever its extension.
    if (convertible && IdentifyFormat(data) == DocumentFormat::Unknown)
        return m_converter->ConvertToDocx(data, extension);
    return data;
}

// The empty document has no edit session, so its editing members fail with the "cannot be edited"
// error.
office::Ref<office::IWordDocument> CEngineWordDocuments::Add() { return Track(CEngineWordDocument::CreateEmpty()); }

office::Ref<office::IWordDocument> CEngineWordDocuments::Track(std::shared_ptr<CEngineWordDocument> document) {
    // Pruning first keeps the vector from growing with every document ever opened.
    Count();  // forgets the documents already gone
    // Only a weak reference is stored; the reference returned to the caller is what keeps the
    // document alive.
    m_documents.push_back(document);
    return document;
}

// Initialisation order matters: m_converters and m_documents use m_libreOffice, and m_documents
// uses m_selection, so the header declares those two first.
CEngineWordApplication::CEngineWordApplication()
    : m_libreOffice(CLibreOfficeConverter::Find()),
      m_converters(ConvertersWith(m_libreOffice.get())),
      m_selection(std::make_shared<CEngineWordSelection>()),
      m_documents(std::make_shared<CEngineWordDocuments>(m_libreOffice, m_selection)) {}

void CEngineWordApplication::CheckRunning() const {
    if (!m_running) throw COleException(scode::kServerGone);
}

bool CEngineWordApplication::Visible() {
    CheckRunning();
    return m_visible;
}

void CEngineWordApplication::SetVisible(bool visible) {
    CheckRunning();
    m_visible = visible;
}

QString CEngineWordApplication::Version() {
    CheckRunning();
    return QStringLiteral("14.0");
}

bool CEngineWordApplication::UserControl() {
    CheckRunning();
    return false;
}

office::Ref<office::IWordDocuments> CEngineWordApplication::Documents() {
    CheckRunning();
    return m_documents;
}

office::Ref<office::IWordFileConverters> CEngineWordApplication::FileConverters() {
    CheckRunning();
    using Collection = CVectorCollection<office::IWordFileConverters, office::IWordFileConverter,
                                         const std::vector<WordFileConverterInfo>>;
    // Each call builds a new collection over the same shared list; the factory wraps each entry
    // the collection hands it in a converter object.
    return std::make_shared<Collection>(m_converters, [](std::shared_ptr<const WordFileConverterInfo> info) {
        return std::make_shared<CEngineFileConverter>(std::move(info));
    });
}

office::Ref<office::IWordSelection> CEngineWordApplication::Selection() {
    CheckRunning();
    return m_selection;
}

office::Ref<office::IWordWindow> CEngineWordApplication::ActiveWindow() {
    CheckRunning();
    // A new window object is made on every call; none is kept.
    return std::make_shared<CEngineWordWindow>();
}

office::Ref<office::IWordApplication> CreateWordApplication() { return std::make_shared<CEngineWordApplication>(); }

}  // namespace office::automation
