#include "office/automation/EmbeddedObjectOpener.h"

#include <variant>

#include "engine/DocumentError.h"
#include "engine/model/ExpandedText.h"
#include "office/ObjectBudget.h"
#include "office/automation/DocumentOpener.h"
#include "office/automation/EngineSupport.h"
#include "office/automation/ExcelEngine.h"
#include "office/automation/SharedDataCache.h"
#include "office/automation/WordEngineDocument.h"

namespace office::automation {

namespace {

using ParsedObject = std::variant<WordDocumentModel, WorkbookModel>;

// The models of the embedded documents parsed last. A document that refers to one embedded
// part many times hands every reference the same shared bytes (ZipArchive::TryReadShared), so
// the part is parsed once however often it is counted. Counting runs on one thread at a time;
// each worker has its own.
thread_local CSharedDataCache<QByteArray, ParsedObject> t_parsed;

const ParsedObject& Parse(const QByteArray& data) {
    if (const ParsedObject* known = t_parsed.Find(data)) {
        // Counted again, so its text is taken from the file's budget again.
        std::visit([](const auto& model) { CObjectBudget::SpendText(ExpandedTextSize(model)); }, *known);
        return *known;
    }
    switch (KindOf(IdentifyFormat(data))) {
        case DocumentKind::WordProcessing:
            return t_parsed.Add(data, ReadWordDocumentModel(data));
        case DocumentKind::Spreadsheet:
            return t_parsed.Add(data, ReadWorkbookModel(data));
        default:
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The embedded object could not be read."));
    }
}

}  // namespace

DispatchPtr OpenEmbeddedObject(const EmbeddedObject& object) {
    return WithDispatchErrors([&]() -> DispatchPtr {
        if (object.data.isEmpty())
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The embedded object holds no data."));
        const ParsedObject& parsed = Parse(object.data);
        if (const auto* document = std::get_if<WordDocumentModel>(&parsed))
            return std::make_shared<CEngineWordDocument>(*document);
        return std::make_shared<CEngineExcelWorkbook>(std::get<WorkbookModel>(parsed));
    });
}

}  // namespace office::automation
