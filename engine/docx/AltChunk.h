#pragma once
#include <QString>

namespace engine {
class OpcPackage;
}

namespace engine::docx {

class HiddenTextStyles;

// The text that a w:altChunk element stands for. The word processor imports the part it
// names (another word-processing document, a web page, plain text or RTF) into the story as
// paragraphs when it opens the file, and counts them with the story.
//
// Returns those paragraphs, each ending with a paragraph mark; nothing for a missing part or a
// format the word processor does not import. chunkDepth is 1 for a chunk of the document
// itself, 2 for a chunk of that chunk...; beyond limits::kMaxNesting (a chunk that imports
// itself) the document is refused as damaged.
QString ReadAltChunkText(const OpcPackage& package, const QString& partName, const HiddenTextStyles& styles,
                         int chunkDepth);

}  // namespace engine::docx
