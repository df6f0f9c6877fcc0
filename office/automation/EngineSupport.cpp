#include "office/automation/EngineSupport.h"

#include <QCoreApplication>
#include <QFile>

#include "core/Strings.h"
#include "engine/DocumentError.h"
#include "office/automation/DocumentOpener.h"

namespace office::automation {

using engine::DocumentError;

namespace {

// The file list ends the reason with its own full stop.
std::string WithoutFullStop(std::string description) {
    if (!description.empty() && description.back() == '.') description.pop_back();
    return description;
}

std::string DescriptionOf(const std::string& reason) {
    // The reasons of the engine are English; the window's language has them translated (the
    // command line installs no translation, so it keeps them as they are).
    return WithoutFullStop(QCoreApplication::translate("DocumentError", reason.c_str()).toStdString());
}

int StringOf(engine::UnsupportedFormat format) {
    switch (format) {
        case engine::UnsupportedFormat::WordBefore6:
            return IDS_UNSUPPORTED_WORD_BEFORE_6;
        case engine::UnsupportedFormat::Excel2To4:
            return IDS_UNSUPPORTED_EXCEL_2_TO_4;
        case engine::UnsupportedFormat::PowerPoint4:
            return IDS_UNSUPPORTED_POWERPOINT_4;
        case engine::UnsupportedFormat::PowerPoint95:
            return IDS_UNSUPPORTED_POWERPOINT_95;
    }
    return IDS_UNSUPPORTED_WORD_BEFORE_6;
}

}  // namespace

void ThrowDispatchError(const std::string& reason) {
    throw CDispatchException(scode::kDispatchException, kErrorSource, DescriptionOf(reason));
}

void ThrowFileLimitError(const std::string& reason) {
    throw CFileLimitExceeded(scode::kDispatchException, kErrorSource, DescriptionOf(reason));
}

void ThrowUnsupportedFormat(const engine::UnsupportedFormatError& error) {
    throw CDispatchException(scode::kDispatchException, kErrorSource,
                             WithoutFullStop(LoadString(StringOf(error.Format()))));
}

QByteArray ReadDocumentFile(const std::string& path, bool anyContent) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file could not be opened."));
    // The first bytes decide before the rest is read: a large file of another kind costs
    // nothing.
    if (!anyContent && !StartsLikeOurFormat(file.peek(kSignatureSize)))
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The file's content is not a document format that Lexitally can read."));
    if (file.size() > engine::limits::kMaxDocumentFile)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file is too large to be read."));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file could not be read."));
    return data;
}

}  // namespace office::automation
