#pragma once
#include <QStringView>
#include <array>
#include <utility>

namespace engine::docx {

// The vocabularies a word-processing part mixes. Elements are told apart by vocabulary and
// local name, so that a DrawingML a:t or a:p never reads as WordprocessingML text.
enum class Vocabulary {
    Other,
    Word,           // WordprocessingML, transitional or strict
    WordDrawing,    // wp: placement of a drawing (inline or anchored)
    Drawing,        // a: DrawingML main
    Picture,        // pic:
    WordShape,      // wps:
    WordGroup,      // wpg:
    WordCanvas,     // wpc:
    Vml,            // v:
    VmlOffice,      // o:
    Compatibility,  // mc:
    Math,           // m:
    Diagram,        // dgm: SmartArt
};

Vocabulary VocabularyOf(QStringView namespaceUri);

// The value that a table of namespaces gives for a namespace; fallback when it is not listed.
template <typename Value, size_t size>
Value LookUpNamespace(const std::array<std::pair<QStringView, Value>, size>& table, QStringView namespaceUri,
                      Value fallback) {
    for (const auto& [uri, value] : table) {
        if (uri == namespaceUri) {
            return value;
        }
    }
    return fallback;
}

// True when content that needs this namespace can be read here: an mc:Choice that requires
// only such namespaces is taken in place of its mc:Fallback.
bool IsUnderstoodNamespace(QStringView namespaceUri);

}  // namespace engine::docx
