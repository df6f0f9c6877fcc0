#include "engine/doc/StyleSheet.h"

#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"
#include "engine/doc/Sprm.h"

namespace engine::doc {

namespace {
constexpr quint16 kNoBase = 0x0FFF;
constexpr quint8 kSameAsStyle = 0x80;
constexpr quint8 kOppositeOfStyle = 0x81;

std::optional<quint8> ToggleOperand(const ByteView& grpprl, quint16 toggleSprm) {
    std::optional<quint8> operand;
    ForEachSprm(grpprl, [&operand, toggleSprm](quint16 code, const ByteView& data) {
        if (code == toggleSprm) operand = data.U8(0);
    });
    return operand;
}
}  // namespace

StyleSheet StyleSheet::Read(const Fib& fib, const QByteArray& table, quint16 toggleSprm) {
    StyleSheet sheet;
    const FcLcb entry = fib.Entry(TableEntry::Stshf);
    const ByteView view(table);
    if (entry.lcb < 4 || !view.Contains(entry.fc, entry.lcb)) return sheet;
    try {
        const ByteView stsh = view.Sub(entry.fc, entry.lcb);
        const qint64 headerSize = stsh.U16(0);
        const quint16 count = stsh.U16(2);
        const qint64 baseSize = stsh.U16(4);  // cbSTDBaseInFile
        qint64 at = 2 + headerSize;
        for (quint16 istd = 0; istd < count; ++istd) {
            const qint64 size = stsh.U16(at);
            Style& style = sheet.m_styles.emplace_back();
            if (size > 0) style = ReadStyle(stsh.Sub(at + 2, size), baseSize, toggleSprm);
            at += 2 + size;
        }
    } catch (const DocumentError&) {
        return StyleSheet();  // formatting is no reason to refuse a document
    }
    for (quint16 istd = 0; istd < sheet.m_styles.size(); ++istd) {
        sheet.m_styles[istd].paragraphHides = sheet.Hides(istd, 0);
        sheet.m_styles[istd].characterOperand = sheet.Operand(istd, 0);
    }
    sheet.m_known = true;
    return sheet;
}

StyleSheet::Style StyleSheet::ReadStyle(const ByteView& std, qint64 baseSize, quint16 toggleSprm) {
    Style style;
    const quint16 kindAndBase = std.U16(2);
    const quint8 kind = kindAndBase & 0x000F;
    style.kind = kind == 1 ? Kind::Paragraph : kind == 2 ? Kind::Character : Kind::None;
    style.base = kindAndBase >> 4;
    if (style.kind == Kind::None) return style;
    // The name, then the property groups (UPX), each at an even offset: a paragraph style has
    // its paragraph properties and then its character properties, a character style only these.
    const qint64 nameLength = std.U16(baseSize);
    qint64 upx = baseSize + 2 + 2 * nameLength + 2;
    if (style.kind == Kind::Paragraph) {
        upx += 2 + std.U16(upx);
        upx += upx % 2;
    }
    const qint64 chpxSize = std.U16(upx);
    style.operand = ToggleOperand(std.Sub(upx + 2, chpxSize), toggleSprm);
    return style;
}

bool StyleSheet::CanTurnOn() const {
    return std::any_of(m_styles.begin(), m_styles.end(), [](const Style& style) {
        return style.operand == quint8(1) || style.operand == kOppositeOfStyle;
    });
}

const StyleSheet::Style* StyleSheet::Find(quint16 istd) const {
    return istd < m_styles.size() ? &m_styles[istd] : nullptr;
}

bool StyleSheet::Hides(quint16 istd, int depth) const {
    const Style* style = Find(istd);
    if (!style || style->kind != Kind::Paragraph || depth > limits::kMaxNesting) return false;
    const bool base = style->base != kNoBase && Hides(style->base, depth + 1);
    if (!style->operand || *style->operand == kSameAsStyle) return base;
    return *style->operand == kOppositeOfStyle ? !base : *style->operand == 1;
}

bool StyleSheet::ParagraphStyleTurnsOn(quint16 istd) const {
    const Style* style = Find(istd);
    return style && style->paragraphHides;
}

std::optional<quint8> StyleSheet::Operand(quint16 istd, int depth) const {
    const Style* style = Find(istd);
    if (!style || style->kind != Kind::Character || depth > limits::kMaxNesting) return std::nullopt;
    if (style->operand && *style->operand != kSameAsStyle) return style->operand;
    return style->base != kNoBase ? Operand(style->base, depth + 1) : std::nullopt;
}

std::optional<quint8> StyleSheet::CharacterStyleOperand(quint16 istd) const {
    const Style* style = Find(istd);
    return style ? style->characterOperand : std::nullopt;
}

}  // namespace engine::doc
