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

// The stored data and, for an OpenDocument sub-document, its folder in that data: the
// sub-documents of one package share its bytes.
struct StoredObject {
    QByteArray data;
    QString packageFolder;
};

bool SharesData(const StoredObject& left, const StoredObject& right) {
    return automation::SharesData(left.data, right.data) && left.packageFolder == right.packageFolder;
}

// The models of the embedded documents parsed last. A document that refers to one embedded
// part many times hands every reference the same shared bytes (ZipArchive::TryReadShared), so
// the part is parsed once however often it is counted. Counting runs on one thread at a time;
// each worker has its own.
thread_local CSharedDataCache<StoredObject, ParsedObject> t_parsed;

const ParsedObject& Parse(const StoredObject& stored) {
    if (const ParsedObject* known = t_parsed.Find(stored)) {
        // Counted again, so its text is taken from the file's budget again.
        std::visit([](const auto& model) { CObjectBudget::SpendText(ExpandedTextSize(model)); }, *known);
        return *known;
    }
    switch (KindOf(IdentifyFormat(stored.data, stored.packageFolder))) {
        case DocumentKind::WordProcessing:
            return t_parsed.Add(stored, ReadWordDocumentModel(stored.data, stored.packageFolder));
        case DocumentKind::Spreadsheet:
            return t_parsed.Add(stored, ReadWorkbookModel(stored.data, stored.packageFolder));
        default:
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The embedded object could not be read."));
    }
}

}  // namespace

DispatchPtr OpenEmbeddedObject(const EmbeddedObject& object) {
    return WithDispatchErrors([&]() -> DispatchPtr {
        if (object.data.isEmpty())
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The embedded object holds no data."));
        const ParsedObject& parsed = Parse({object.data, object.packageFolder});
        if (const auto* document = std::get_if<WordDocumentModel>(&parsed))
            return std::make_shared<CEngineWordDocument>(*document);
        return std::make_shared<CEngineExcelWorkbook>(std::get<WorkbookModel>(parsed));
    });
}

}  // namespace office::automation
