#pragma once
#include <functional>

#include "engine/cfb/ByteView.h"

namespace engine::doc {

// Property modifiers (sprms) that the reader looks at.
namespace sprm {
constexpr quint16 kCFRMarkDel = 0x0800;    // deleted revision
constexpr quint16 kCPicLocation = 0x6A03;  // picture data, or with fOle2 the object's storage number
constexpr quint16 kCFOle2 = 0x080A;        // the character stands for an OLE object
constexpr quint16 kCFVanish = 0x083C;      // hidden text
constexpr quint16 kCIstd = 0x4A30;         // the character style
}  // namespace sprm

// Word 97 and later number sprms in 16 bits that carry their operand size; Word 6.0 and 95
// in one byte, with the size given by the number.
enum class SprmNumbering { Word97, Word6 };

// Calls visit(sprm, operand) for each property modifier of a list; stops at the first one
// whose operand would run past the end of the list. Word 6.0/95 sprms are visited under
// their Word 97 numbers where the reader looks at them (others under their own, which no
// Word 97 number equals); a list stops at a Word 6.0/95 sprm whose size is unknown.
void ForEachSprm(const ByteView& grpprl, const std::function<void(quint16, const ByteView&)>& visit,
                 SprmNumbering numbering = SprmNumbering::Word97);

}  // namespace engine::doc
