#include "engine/doc/StoryReader.h"

#include <QStringList>
#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"
#include "text/EquationField.h"

namespace engine::doc {

namespace {
constexpr char16_t kFieldBegin = 0x13;
constexpr char16_t kFieldSeparator = 0x14;
constexpr char16_t kFieldEnd = 0x15;
constexpr char16_t kObjectAnchor = 0x01;
constexpr int kMaxFieldCode = 1024;  // enough for the field type and class name

// The model's form of a character, or nothing for characters that are not text: object
// and drawing anchors, note and comment reference marks (the model counts the notes
// themselves, not their numbers), optional hyphens and the note separators.
std::optional<QChar> ModelCharacter(QChar c) {
    switch (c.unicode()) {
        case 0x07:  // end of a table cell or row
        case 0x0D:
            return QChar(u'\r');
        case 0x0B:
            return QChar(u'\v');
        case 0x0C:  // page or section break
        case 0x0E:  // column break
            return QChar(u'\f');
        case 0x09:
            return QChar(u'\t');
        case 0x1E:
            return QChar(u'\u2011');  // non-breaking hyphen
        default:
            if (c.unicode() < 0x20) return std::nullopt;
            return c;
    }
}

QStringList CodeWords(const QString& code) { return code.simplified().split(u' ', Qt::SkipEmptyParts); }
}  // namespace

StoryContent StoryReader::Read(qint64 cpStart, qint64 cpEnd) const {
    StoryContent content;
    // Written through the buffer and cut to length at the end: appending one character at a
    // time costs several times more.
    content.text.resize(qMax<qint64>(0, cpEnd - cpStart));
    QChar* out = content.text.data();
    qsizetype length = 0;
    std::vector<OpenField> fields;
    int fieldsInCode = 0;  // text is kept only while no open field is in its code part
    // The story is decoded a stretch at a time, never held whole beside its text.
    qint64 stretchStart = cpStart;
    qint64 stretchEnd = cpStart;
    std::vector<QChar> stretch;
    for (qint64 cp = cpStart; cp < cpEnd; ++cp) {
        if (cp == stretchEnd) {
            stretchStart = m_text.DecodeStretch(cp, cpEnd, stretch);
            stretchEnd = stretchStart + static_cast<qint64>(stretch.size());
        }
        if (m_text.IsLeftOut(cp)) continue;
        const QChar c = stretch[static_cast<size_t>(cp - stretchStart)];
        if (c == kFieldBegin) {
            if (fields.size() >= static_cast<size_t>(limits::kMaxNesting))
                ThrowDamaged("its fields are nested too deeply.");
            fields.push_back({});
            fields.back().resultStart = length;
            ++fieldsInCode;
        } else if (c == kFieldSeparator && !fields.empty() && !fields.back().inResult) {
            fields.back().inResult = true;
            fields.back().separatorCp = cp;
            fields.back().resultStart = length;
            --fieldsInCode;
        } else if (c == kFieldEnd && !fields.empty()) {
            const OpenField field = std::move(fields.back());
            fields.pop_back();
            fieldsInCode -= field.inResult ? 0 : 1;
            // Ruby is stored as an equation field without a result; its base text is shown. The
            // base comes from the field's own code, so it fits where the code was.
            if (fieldsInCode == 0 && length == field.resultStart) {
                const QString base = EquationFieldBaseText(field.code);
                std::copy(base.begin(), base.end(), out + length);
                length += base.size();
            }
        } else if (fieldsInCode > 0) {
            if (!fields.back().inResult && fields.back().code.size() < kMaxFieldCode) fields.back().code.append(c);
        } else if (c == kObjectAnchor) {
            content.objects.push_back(ObjectAt(cp, fields.empty() ? nullptr : &fields.back()));
        } else if (const std::optional<QChar> mapped = ModelCharacter(c)) {
            out[length++] = *mapped;
        }
    }
    content.text.truncate(length);
    return content;
}

InlineObject StoryReader::ObjectAt(qint64 cp, const OpenField* field) const {
    InlineObject object;
    const QStringList words = field ? CodeWords(field->code) : QStringList();
    const QString type = words.value(0).toUpper();
    if (type == u"EMBED")
        object.kind = InlineObject::Kind::Embedded;
    else if (type == u"LINK")
        object.kind = InlineObject::Kind::Linked;
    else
        return object;
    object.fieldClass = words.value(1);
    // The object's storage number sits on the anchor or on the field's separator.
    for (qint64 at : {cp, field->separatorCp}) {
        const CharacterRun* run = at >= 0 ? m_text.RunAt(at) : nullptr;
        if (run && run->ole2) {
            object.poolStorage = run->picLocation;
            break;
        }
    }
    return object;
}

}  // namespace engine::doc
