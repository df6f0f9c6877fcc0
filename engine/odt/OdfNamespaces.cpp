#include "engine/odt/OdfNamespaces.h"

#include "engine/docx/WordNamespaces.h"

namespace engine::odt {

namespace {

using Entry = std::pair<QStringView, OdfVocabulary>;

constexpr std::array kVocabularies{
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:office:1.0", OdfVocabulary::Office},
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:text:1.0", OdfVocabulary::Text},
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:table:1.0", OdfVocabulary::Table},
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0", OdfVocabulary::Drawing},
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:style:1.0", OdfVocabulary::Style},
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0", OdfVocabulary::Svg},
    Entry{u"urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0", OdfVocabulary::Scene3d},
};

}  // namespace

OdfVocabulary OdfVocabularyOf(QStringView namespaceUri) {
    return docx::LookUpNamespace(kVocabularies, namespaceUri, OdfVocabulary::Other);
}

}  // namespace engine::odt
