#pragma once
#include <QStringView>

namespace engine::odt {

// The OpenDocument vocabularies a text document's content mixes.
enum class OdfVocabulary {
    Other,
    Office,
    Text,
    Table,
    Drawing,
    Style,
    Svg,
    Scene3d,
};

OdfVocabulary OdfVocabularyOf(QStringView namespaceUri);

}  // namespace engine::odt
