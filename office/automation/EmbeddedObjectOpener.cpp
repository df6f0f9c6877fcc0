#include "office/automation/EmbeddedObjectOpener.h"

#include "engine/DocumentError.h"
#include "office/automation/DocumentOpener.h"
#include "office/automation/EngineSupport.h"
#include "office/automation/ExcelEngine.h"
#include "office/automation/WordEngineDocument.h"

namespace office::automation {

DispatchPtr OpenEmbeddedObject(const EmbeddedObject& object) {
    return WithDispatchErrors([&]() -> DispatchPtr {
        if (object.data.isEmpty())
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The embedded object holds no data."));
        switch (KindOf(IdentifyFormat(object.data))) {
            case DocumentKind::WordProcessing:
                return std::make_shared<CEngineWordDocument>(ReadWordDocumentModel(object.data));
            case DocumentKind::Spreadsheet:
                return std::make_shared<CEngineExcelWorkbook>(ReadWorkbookModel(object.data));
            default:
                throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The embedded object could not be read."));
        }
    });
}

}  // namespace office::automation
