#include "office/automation/EngineSupport.h"

#include <QCoreApplication>
#include <QFile>

#include "engine/DocumentError.h"
#include "office/automation/DocumentOpener.h"

namespace office::automation {

using engine::DocumentError;

namespace {

std::string DescriptionOf(const std::string& reason) {
    // The reasons of the engine are English; the window's language has them translated (the
    // command line installs no translation, so it keeps them as they are).
    std::string description = QCoreApplication::translate("DocumentError", reason.c_str()).toStdString();
    // The file list ends the reason with its own full stop.
    if (!description.empty() && description.back() == '.') description.pop_back();
    return description;
}

}  // namespace

void ThrowDispatchError(const std::string& reason) {
    throw CDispatchException(scode::kDispatchException, kErrorSource, DescriptionOf(reason));
}

void ThrowFileLimitError(const std::string& reason) {
    throw CFileLimitExceeded(scode::kDispatchException, kErrorSource, DescriptionOf(reason));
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
