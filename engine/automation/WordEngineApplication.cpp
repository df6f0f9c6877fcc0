#include "engine/automation/WordEngineApplication.h"

#include <algorithm>

#include "engine/automation/DocumentOpener.h"
#include "engine/automation/EngineApplications.h"
#include "engine/automation/EngineSupport.h"

namespace engine::automation {

namespace {

struct ConverterInfo {
    QString path;
    QString extensions;
};

// The formats read beside the word processor's own (doc, docx, dot, dotx and rtf).
const std::vector<ConverterInfo> kConverters = {
    {QStringLiteral("engine:rtf"), QStringLiteral("rtf")},
    {QStringLiteral("engine:odt"), QStringLiteral("odt ott")},
    {QStringLiteral("engine:docm"), QStringLiteral("docm dotm")},
};

class CEngineFileConverter : public office::IWordFileConverter {
public:
    explicit CEngineFileConverter(std::shared_ptr<const ConverterInfo> info) : m_info(std::move(info)) {}
    QString Path() override { return m_info->path; }
    QString Extensions() override { return m_info->extensions; }

private:
    std::shared_ptr<const ConverterInfo> m_info;
};

class CEngineWordWindow : public office::IWordWindow {
public:
    void SetVisible(bool) override {}  // the engine has no windows
};

}  // namespace

int32_t CEngineWordDocuments::Count() {
    std::erase_if(m_documents, [](const auto& weak) {
        auto document = weak.lock();
        return !document || document->IsClosed();
    });
    return static_cast<int32_t>(m_documents.size());
}

office::Ref<office::IWordDocument> CEngineWordDocuments::Open(const office::WordOpenArguments& arguments) {
    auto document = WithDispatchErrors([&] {
        return std::make_shared<CEngineWordDocument>(ReadWordDocumentModel(ReadDocumentFile(arguments.fileName)));
    });
    return Track(std::move(document));
}

office::Ref<office::IWordDocument> CEngineWordDocuments::Add() { return Track(CEngineWordDocument::CreateEmpty()); }

office::Ref<office::IWordDocument> CEngineWordDocuments::Track(std::shared_ptr<CEngineWordDocument> document) {
    Count();  // forgets the documents already gone
    m_documents.push_back(document);
    return document;
}

CEngineWordApplication::CEngineWordApplication() : m_documents(std::make_shared<CEngineWordDocuments>()) {}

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
                                         const std::vector<ConverterInfo>>;
    return std::make_shared<Collection>(std::shared_ptr<const std::vector<ConverterInfo>>(&kConverters, [](auto*) {}),
                                        [](std::shared_ptr<const ConverterInfo> info) {
                                            return std::make_shared<CEngineFileConverter>(std::move(info));
                                        });
}

office::Ref<office::IWordWindow> CEngineWordApplication::ActiveWindow() {
    CheckRunning();
    return std::make_shared<CEngineWordWindow>();
}

office::Ref<office::IWordApplication> CreateWordApplication() { return std::make_shared<CEngineWordApplication>(); }

}  // namespace engine::automation
