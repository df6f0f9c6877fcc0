#include "engine/rtf/RtfKeywords.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

using Kind = RtfKeywordKind;
using Dest = RtfDestinationKind;
using Prop = RtfPropertyKind;

constexpr RtfKeyword Character(char16_t unit) { return {Kind::Character, unit}; }

constexpr RtfKeyword Break(char16_t unit) { return {Kind::StoryBreak, unit}; }

constexpr RtfKeyword Destination(Dest kind) { return {Kind::Destination, static_cast<int>(kind)}; }

constexpr RtfKeyword Property(Prop kind) { return {Kind::Property, static_cast<int>(kind)}; }

constexpr RtfKeyword kSkipped{Kind::Skipped, 0};

constexpr std::pair<std::string_view, RtfKeyword> kKeywords[] = {
    // Breaks and special characters.
    {"par", Break(u'\r')},
    {"cell", Break(u'\r')},
    {"nestcell", Break(u'\r')},
    {"line", Break(u'\v')},
    {"page", Break(u'\f')},
    {"column", Break(u'\f')},
    {"tab", Character(u'\t')},
    {"emdash", Character(u'\u2014')},
    {"endash", Character(u'\u2013')},
    {"emspace", Character(u'\u2003')},
    {"enspace", Character(u'\u2002')},
    {"qmspace", Character(u'\u2005')},
    {"bullet", Character(u'\u2022')},
    {"lquote", Character(u'\u2018')},
    {"rquote", Character(u'\u2019')},
    {"ldblquote", Character(u'\u201C')},
    {"rdblquote", Character(u'\u201D')},
    {"zwj", Character(u'\u200D')},
    {"zwnj", Character(u'\u200C')},
    {"zwbo", Character(u'\u200B')},
    {"zwnbo", Character(u'\uFEFF')},
    {"ltrmark", Character(u'\u200E')},
    {"rtlmark", Character(u'\u200F')},

    // Groups that hold the document's text somewhere else than the body.
    {"fonttbl", Destination(Dest::FontTable)},
    {"footnote", Destination(Dest::Footnote)},
    {"header", Destination(Dest::HeaderPrimary)},
    {"headerr", Destination(Dest::HeaderPrimary)},
    {"headerf", Destination(Dest::HeaderFirst)},
    {"headerl", Destination(Dest::HeaderEven)},
    {"footer", Destination(Dest::FooterPrimary)},
    {"footerr", Destination(Dest::FooterPrimary)},
    {"footerf", Destination(Dest::FooterFirst)},
    {"footerl", Destination(Dest::FooterEven)},
    {"shp", Destination(Dest::Shape)},
    {"shpgrp", Destination(Dest::ShapeGroup)},
    {"shpinst", Destination(Dest::NoText)},
    {"info", Destination(Dest::NoText)},
    {"shptxt", Destination(Dest::ShapeText)},
    {"do", Destination(Dest::DrawingObject)},
    {"dptxbxtext", Destination(Dest::DrawingText)},
    {"object", Destination(Dest::Object)},
    {"objclass", Destination(Dest::ObjectClass)},
    {"objdata", Destination(Dest::ObjectData)},
    {"result", Destination(Dest::ObjectResult)},
    {"pict", Destination(Dest::Picture)},
    {"upr", Destination(Dest::UnicodePair)},
    {"ud", Destination(Dest::UnicodeForm)},
    {"field", Destination(Dest::Field)},
    {"fldinst", Destination(Dest::FieldCode)},
    {"fldrslt", Destination(Dest::PassThrough)},
    {"shppict", Destination(Dest::PassThrough)},

    // Groups without text of the document. Most are written after \*, which skips them
    // anyway; these are also met without it.
    {"aftncn", kSkipped},
    {"aftnsep", kSkipped},
    {"aftnsepc", kSkipped},
    {"annotation", kSkipped},
    {"atnauthor", kSkipped},
    {"atndate", kSkipped},
    {"atnicn", kSkipped},
    {"atnid", kSkipped},
    {"atnparent", kSkipped},
    {"atnref", kSkipped},
    {"atrfend", kSkipped},
    {"atrfstart", kSkipped},
    {"background", kSkipped},
    {"bkmkend", kSkipped},
    {"bkmkstart", kSkipped},
    {"colorschememapping", kSkipped},
    {"colortbl", kSkipped},
    {"datafield", kSkipped},
    {"datastore", kSkipped},
    {"docvar", kSkipped},
    {"falt", kSkipped},
    {"filetbl", kSkipped},
    {"formfield", kSkipped},
    {"ftncn", kSkipped},
    {"ftnsep", kSkipped},
    {"ftnsepc", kSkipped},
    {"generator", kSkipped},
    {"latentstyles", kSkipped},
    // A list definition is a destination wherever it stands, not only inside the list table.
    {"list", kSkipped},
    {"listoverridetable", kSkipped},
    {"listtable", kSkipped},
    {"listtext", kSkipped},
    {"nonesttables", kSkipped},
    {"nonshppict", kSkipped},
    {"objalias", kSkipped},
    {"objitem", kSkipped},
    {"objname", kSkipped},
    {"objsect", kSkipped},
    {"objtime", kSkipped},
    {"objtopic", kSkipped},
    {"panose", kSkipped},
    {"pgdsctbl", kSkipped},
    {"pn", kSkipped},
    {"pnseclvl", kSkipped},
    {"pntext", kSkipped},
    {"pntxta", kSkipped},
    {"pntxtb", kSkipped},
    {"protusertbl", kSkipped},
    {"revtbl", kSkipped},
    {"rsidtbl", kSkipped},
    {"rxe", kSkipped},
    {"shprslt", kSkipped},
    {"sp", kSkipped},
    {"stylesheet", kSkipped},
    {"tc", kSkipped},
    {"tcn", kSkipped},
    {"template", kSkipped},
    {"themedata", kSkipped},
    {"txe", kSkipped},
    {"userprops", kSkipped},
    {"xe", kSkipped},
    {"xmlnstbl", kSkipped},

    // Properties.
    {"u", Property(Prop::Unicode)},
    {"uc", Property(Prop::UnicodeSkip)},
    {"f", Property(Prop::Font)},
    {"deff", Property(Prop::DefaultFont)},
    {"fcharset", Property(Prop::FontCharset)},
    {"cpg", Property(Prop::FontCodePage)},
    {"ansicpg", Property(Prop::AnsiCodePage)},
    {"ansi", Property(Prop::CharsetAnsi)},
    {"mac", Property(Prop::CharsetMac)},
    {"pc", Property(Prop::CharsetPc)},
    {"pca", Property(Prop::CharsetPca)},
    {"v", Property(Prop::Hidden)},
    {"deleted", Property(Prop::Deleted)},
    {"plain", Property(Prop::Plain)},
    {"sect", Property(Prop::SectionBreak)},
    {"sectd", Property(Prop::SectionDefaults)},
    {"titlepg", Property(Prop::TitlePage)},
    {"facingp", Property(Prop::FacingPages)},
    {"ftnalt", Property(Prop::Endnote)},
    {"objlink", Property(Prop::ObjectLinked)},
    {"objautlink", Property(Prop::ObjectLinked)},
    {"dptxbx", Property(Prop::DrawingTextBox)},
    {"nofpages", Property(Prop::PageCount)},
};

// Most control words of a document are formatting that we look up in vain, once per word: an
// open-addressing table with a cheap hash keeps that fast.
class KeywordTable {
public:
    KeywordTable() {
        for (const auto& entry : kKeywords) {
            size_t slot = Hash(entry.first);
            while (m_slots[slot]) {
                slot = (slot + 1) % kSlots;
            }
            m_slots[slot] = &entry;
        }
    }

    const RtfKeyword* Find(std::string_view word) const {
        for (size_t slot = Hash(word); m_slots[slot]; slot = (slot + 1) % kSlots) {
            if (m_slots[slot]->first == word) {
                return &m_slots[slot]->second;
            }
        }
        return nullptr;
    }

private:
    static constexpr size_t kSlots = 512;  // a power of two, well above the number of keywords

    static size_t Hash(std::string_view word) {
        uint32_t hash = 2166136261u;  // FNV-1a
        for (const char c : word) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return hash % kSlots;
    }

    std::array<const std::pair<std::string_view, RtfKeyword>*, kSlots> m_slots{};
};

}  // namespace

const RtfKeyword* FindRtfKeyword(std::string_view word) {
    static const KeywordTable table;
    return table.Find(word);
}

}  // namespace engine
