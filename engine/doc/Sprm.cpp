#include "engine/doc/Sprm.h"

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
}  // namespace

void ForEachSprm(const ByteView& grpprl, const std::function<void(quint16, const ByteView&)>& visit) {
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
