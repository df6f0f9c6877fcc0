#include "engine/doc/Sprm.h"

#include <iterator>

namespace engine::doc {

namespace {
constexpr quint16 kTDefTable = 0xD608;  // the one variable operand with a 16-bit size

// Operand size by the sprm's spra bits, or -1 for a variable size.
constexpr int kOperandSizes[8] = {1, 1, 2, 4, 2, 2, -1, 3};

qint64 OperandSize(quint16 code, const ByteView& grpprl, qint64 operandAt) {
    const int fixed = kOperandSizes[code >> 13];
    if (fixed >= 0) return fixed;
    if (code == kTDefTable) return grpprl.Contains(operandAt, 2) ? 1 + grpprl.U16(operandAt) : -1;
    return grpprl.Contains(operandAt, 1) ? 1 + grpprl.U8(operandAt) : -1;
}

// Operand sizes of the Word 6.0/95 character sprms (65 to 118), by number.
constexpr int kVariable = -1, kUnknown = -2;
constexpr int kFirstOldCharacterSprm = 65;
constexpr int kOldCharacterSizes[] = {
    1,         1,         1,         kVariable, 2,         4,        1,        2, 3,
    kVariable, 1,         kUnknown,  kUnknown,  kUnknown,  kUnknown,  // 65-79
    2,         kVariable, 0,         0,         kUnknown,  1,        1,        1, 1,
    1,         1,         1,         1,         2,         1,  // 80-94
    3,         2,         2,         1,         2,         1,        2,        1, kVariable,
    1,         kVariable, kVariable, 2,         kVariable, 2,                          // 95-109
    2,         kUnknown,  kUnknown,  kUnknown,  kUnknown,  kUnknown, kUnknown, 1, 1};  // 110-118
constexpr quint8 kOldPicLocation = 68;

// The Word 97 number of the Word 6.0/95 sprms that the reader looks at.
quint16 Word97Number(quint8 old) {
    switch (old) {
        case 65:
            return sprm::kCFRMarkDel;
        case kOldPicLocation:
            return sprm::kCPicLocation;
        case 75:
            return sprm::kCFOle2;
        case 80:
            return sprm::kCIstd;
        case 92:
            return sprm::kCFVanish;
        default:
            return old;
    }
}

void ForEachWord6Sprm(const ByteView& grpprl, const std::function<void(quint16, const ByteView&)>& visit) {
    qint64 offset = 0;
    while (grpprl.Contains(offset, 1)) {
        const quint8 code = grpprl.U8(offset);
        const int index = code - kFirstOldCharacterSprm;
        const int fixed =
            index >= 0 && index < int(std::size(kOldCharacterSizes)) ? kOldCharacterSizes[index] : kUnknown;
        if (fixed == kUnknown) return;
        qint64 operandAt = offset + 1;
        qint64 size = fixed;
        if (fixed == kVariable) {
            if (!grpprl.Contains(operandAt, 1)) return;
            size = grpprl.U8(operandAt++);
        }
        if (!grpprl.Contains(operandAt, size)) return;
        // The picture location is read as four bytes, which a shorter operand does not hold.
        if (code != kOldPicLocation || size >= 4) visit(Word97Number(code), grpprl.Sub(operandAt, size));
        offset = operandAt + size;
    }
}
}  // namespace

void ForEachSprm(const ByteView& grpprl, const std::function<void(quint16, const ByteView&)>& visit,
                 SprmNumbering numbering) {
    if (numbering == SprmNumbering::Word6) {
        ForEachWord6Sprm(grpprl, visit);
        return;
    }
    qint64 offset = 0;
    while (grpprl.Contains(offset, 2)) {
        const quint16 code = grpprl.U16(offset);
        const qint64 size = OperandSize(code, grpprl, offset + 2);
        if (size < 0 || !grpprl.Contains(offset + 2, size)) return;
        visit(code, grpprl.Sub(offset + 2, size));
        offset += 2 + size;
    }
}

}  // namespace engine::doc
