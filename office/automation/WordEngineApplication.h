#pragma once
#include <memory>
#include <vector>

#include "office/automation/LibreOfficeConverter.h"
#include "office/automation/WordEngineDocument.h"
#include "office/automation/WordEngineSelection.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// A file converter as the word processor lists it: its program and the extensions it reads.
struct WordFileConverterInfo {
    QString path;
    QString extensions;  // separated by spaces
};

// The documents open in the engine's word processor. A document that nobody holds any
// more is gone, closed or not, so a count that failed half-way leaks nothing.
class CEngineWordDocuments : public office::IWordDocuments {
public:
    // converter: LibreOffice for the formats our readers do not know; may be null.
    // selection: the application's, which the documents' fields select into.
    explicit CEngineWordDocuments(std::shared_ptr<const CLibreOfficeConverter> converter = nullptr,
                                  std::shared_ptr<CEngineWordSelection> selection = nullptr)
        : m_converter(std::move(converter)),
          m_selection(selection ? std::move(selection) : std::make_shared<CEngineWordSelection>()) {}

    int32_t Count() override;
    // readOnly=false opens a docx or dotx for editing (and fails for any other file).
    office::Ref<office::IWordDocument> Open(const office::WordOpenArguments& arguments) override;
    office::Ref<office::IWordDocument> Add() override;
    office::Ref<office::IWordDocument> AddFromTemplate(const std::string& templatePath, bool newTemplate) override;

private:
    office::Ref<office::IWordDocument> Track(std::shared_ptr<CEngineWordDocument> document);
    QByteArray ReadForOurReaders(const std::string& path) const;

    std::shared_ptr<const CLibreOfficeConverter> m_converter;
    std::shared_ptr<CEngineWordSelection> m_selection;
    std::vector<std::weak_ptr<CEngineWordDocument>> m_documents;
};

// The engine's word processor: version 14.0, hidden, with converters for the formats it
// reads beyond its own, and LibreOffice as one more when it is on PATH at start.
class CEngineWordApplication : public office::IWordApplication {
public:
    CEngineWordApplication();

    bool Visible() override;
    void SetVisible(bool visible) override;
    QString Version() override;
    bool UserControl() override;
    office::Ref<office::IWordDocuments> Documents() override;
    office::Ref<office::IWordFileConverters> FileConverters() override;
    office::Ref<office::IWordWindow> ActiveWindow() override;
    // After Quit every call fails as for a server process that has ended.
    void Quit(std::optional<int16_t>, std::optional<int16_t>, std::optional<bool>) override { m_running = false; }
    void Activate() override { CheckRunning(); }
    office::Ref<office::IWordSelection> Selection() override;

private:
    void CheckRunning() const;

    bool m_running = true;
    bool m_visible = false;
    std::shared_ptr<const CLibreOfficeConverter> m_libreOffice;
    std::shared_ptr<const std::vector<WordFileConverterInfo>> m_converters;
    std::shared_ptr<CEngineWordSelection> m_selection;
    std::shared_ptr<CEngineWordDocuments> m_documents;
};

}  // namespace office::automation
