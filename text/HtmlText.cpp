#include "text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "text/TextDecoder.h"

namespace {

// Lower-cases ASCII letters only, which keeps UTF-8 sequences intact.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void ToLowerInPlace(QByteArray& text) {
    for (char& c : text) c = LowerAscii(c);
}

// The count matches tags in the lower-cased page as they stand; a story reads the page in its
// own case and matches them without regard to the case of their letters. The needles are
// lower case.
template <bool kCaseless>
bool Equals(QByteArrayView text, QByteArrayView needle) {
    if constexpr (!kCaseless) {
        return text == needle;
    } else {
        if (text.size() != needle.size()) return false;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (LowerAscii(text[i]) != needle[i]) return false;
        return true;
    }
}

template <bool kCaseless>
bool StartsWith(QByteArrayView text, QByteArrayView needle) {
    return text.size() >= needle.size() && Equals<kCaseless>(text.first(needle.size()), needle);
}

template <bool kCaseless>
qsizetype IndexOf(QByteArrayView text, QByteArrayView needle, qsizetype from) {
    if constexpr (!kCaseless) {
        return text.indexOf(needle, from);
    } else {
        // Every closer ends in a byte that is no letter ('>'), which is looked for as it stands.
        const qsizetype length = needle.size();
        for (qsizetype end = from + length - 1; end < text.size(); ++end) {
            end = text.indexOf(needle.back(), end);
            if (end < 0) return -1;
            if (Equals<true>(text.sliced(end - length + 1, length), needle)) return end - length + 1;
        }
        return -1;
    }
}

// The bytes that end a word by the word-counting rules.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The tags after which a browser starts a new line, sorted for the search.
constexpr std::string_view kBlockTags[] = {
    "address", "article",  "aside",    "blockquote", "body",   "br",      "caption",  "center",     "dd",
    "details", "dialog",   "dir",      "div",        "dl",     "dt",      "fieldset", "figcaption", "figure",
    "footer",  "form",     "frame",    "h1",         "h2",     "h3",      "h4",       "h5",         "h6",
    "head",    "header",   "hr",       "html",       "legend", "li",      "main",     "menu",       "nav",
    "ol",      "optgroup", "option",   "p",          "pre",    "section", "select",   "summary",    "table",
    "tbody",   "td",       "textarea", "tfoot",      "th",     "thead",   "title",    "tr",         "ul",
};

// The tags whose text keeps the page's line ends.
constexpr std::string_view kPreformattedTags[] = {"pre", "textarea"};

// The lower-cased name of a tag from its '<' on: "<p class=x" gives "p", "</TD" "td".
std::string TagName(QByteArrayView tag) {
    std::string name;
    for (qsizetype i = tag.startsWith("</") ? 2 : 1; i < tag.size() && name.size() < 16; ++i) {
        const char c = LowerAscii(tag[i]);
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) break;
        name += c;
    }
    return name;
}

struct BlockKind {
    const char* opener;
    const char* closer;
};
constexpr BlockKind kBlocks[] = {
    {"<script", "/script>"}, {"<!--", "-->"}, {"<%", "%>"}, {"<?", "?>"}, {"<style", "/style>"},
};

// Deletes every block from opener to closer (or to the end) in one pass over the text, as
// deleting the first block again and again until none is left would.
template <bool kCaseless>
void RemoveBlocksOf(QByteArray& text, QByteArrayView open, QByteArrayView close,
                    const std::function<void()>& activity) {
    const char last = open.back();
    const char lastUpperCase = static_cast<char>(std::toupper(static_cast<unsigned char>(last)));
    char* const data = text.data();
    qsizetype out = 0;
    for (qsizetype in = 0; in < text.size();) {
        data[out++] = data[in++];
        // The kept bytes before a removed block may join those after it into a new opener,
        // so openers are looked for at the end of what is kept, not in the input.
        if ((data[out - 1] != last && (!kCaseless || data[out - 1] != lastUpperCase)) || out < open.size() ||
            !Equals<kCaseless>(QByteArrayView(data + out - open.size(), open.size()), open))
            continue;
        out -= open.size();
        // The input from `in` on is untouched, so the closer is looked for there.
        const qsizetype end = IndexOf<kCaseless>(QByteArrayView(data, text.size()), close, in);
        in = end < 0 ? text.size() : end + close.size();
        if (activity) activity();
    }
    text.truncate(out);
}

// The single pass that keeps what lies outside tags, turns entities into one character and
// <br> into a line break, and collapses runs of blanks. For a story (kStory) it also ends
// paragraphs at block tags and reads the page's line ends as told; it keeps every choice of
// the count (the blank state among them), so the story's words are the count's.
template <bool kStory>
class CVisibleTextScanner {
public:
    CVisibleTextScanner(const QByteArray& text, const std::function<void()>& activity,
                        CHtmlText::SourceLineEnds lineEnds = CHtmlText::SourceLineEnds::Blank)
        : m_text(text), m_activity(activity), m_lineEnds(lineEnds) {
        m_out.reserve(text.size());
    }

    QByteArray Scan() {
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            Step(i, m_text[i]);
            if (m_inEntity && i - m_entityStart > 6) m_inEntity = false;  // no ';' near enough: give up
        }
        return m_out;
    }

private:
    void Step(qsizetype i, char c) {
        switch (c) {
            case '<':
                m_inTag = true;
                m_tagStart = i;
                return;
            case '>':
                if (m_activity) m_activity();
                if (!m_inTag) return;
                m_inTag = false;
                if ((i - m_tagStart == 3 || i - m_tagStart == 4) &&
                    StartsWith<kStory>(QByteArrayView(m_text).sliced(m_tagStart), "<br"))
                    Output("\r\n", false);
                if constexpr (kStory) TagEnded(QByteArrayView(m_text).sliced(m_tagStart, i - m_tagStart));
                return;
            default:
                break;
        }
        if (m_inTag) return;
        if (c == '&') {
            m_inEntity = true;
            m_entityStart = i;
            return;
        }
        if (c == ';') {
            if (!m_inEntity) return;
            m_inEntity = false;
            const bool blank = StartsWith<kStory>(QByteArrayView(m_text).sliced(m_entityStart), "&nbsp");
            Output(blank ? " " : "z", blank);
            return;
        }
        if (m_inEntity) return;
        if (c == '\t' || c == ' ') {
            if (!m_lastWasBlank) Output(" ", true);
            return;
        }
        if constexpr (kStory) {
            if ((c == '\r' || c == '\n') && ReadLineEndAsBlank()) {
                Output(" ", false);
                return;
            }
        }
        Output(QByteArrayView(&c, 1), false);
    }

    bool ReadLineEndAsBlank() const {
        return m_lineEnds == CHtmlText::SourceLineEnds::Blank && m_preformattedDepth == 0;
    }

    void TagEnded(QByteArrayView tag) {
        const std::string name = TagName(tag);
        if (std::ranges::find(kPreformattedTags, name) != std::end(kPreformattedTags))
            m_preformattedDepth = std::max(0, m_preformattedDepth + (tag.startsWith("</") ? -1 : 1));
        if (std::ranges::binary_search(kBlockTags, name)) EndParagraph();
    }

    // A paragraph end takes the place of a white byte, so the story keeps the count's bytes
    // but for case and white space (and the decoder decides alike). Where the text on both
    // sides of a block tag touches, the count takes it for one word; the paragraph end then
    // waits for white space, and is dropped if text comes first.
    void EndParagraph() {
        if (m_atParagraphStart) return;
        if (!IsWhite(m_out.back())) {
            m_breakPending = true;
            return;
        }
        m_out.back() = '\n';
        m_atParagraphStart = true;
    }

    // Entities and line breaks take part in collapsing blanks like the characters they stand
    // for; otherwise "a &amp; b" would lose the blank after the entity and join two words.
    void Output(QByteArrayView bytes, bool blank) {
        m_out.append(bytes);
        m_lastWasBlank = blank;
        if constexpr (kStory) FollowParagraph(m_out.size() - bytes.size());
    }

    // A pending paragraph end takes the white byte output at `first`, and is dropped before text.
    void FollowParagraph(qsizetype first) {
        const bool white = IsWhite(m_out[first]);
        if (m_breakPending && white) {
            m_out[first] = '\n';
            m_atParagraphStart = true;
        }
        m_breakPending = false;
        if (!white) m_atParagraphStart = false;
    }

    const QByteArray& m_text;
    const std::function<void()>& m_activity;
    const CHtmlText::SourceLineEnds m_lineEnds;
    QByteArray m_out;
    bool m_inTag = false;
    qsizetype m_tagStart = 0;
    bool m_inEntity = false;
    qsizetype m_entityStart = 0;
    bool m_lastWasBlank = false;
    bool m_breakPending = false;
    bool m_atParagraphStart = true;  // nothing but white space since the last paragraph end
    int m_preformattedDepth = 0;
};

}  // namespace

void CHtmlText::RemoveBlocks(QByteArray& text, const char* opener, const char* closer) const {
    RemoveBlocksOf<false>(text, opener, closer, m_activity);
}

QByteArray CHtmlText::VisibleText(QByteArray markup) const {
    for (const auto& block : kBlocks) RemoveBlocks(markup, block.opener, block.closer);
    return CVisibleTextScanner<false>(markup, m_activity).Scan();
}

QByteArray CHtmlText::VisibleStory(QByteArray markup, SourceLineEnds lineEnds) const {
    for (const auto& block : kBlocks) RemoveBlocksOf<true>(markup, block.opener, block.closer, m_activity);
    return CVisibleTextScanner<true>(markup, m_activity, lineEnds).Scan();
}

QString CHtmlText::PageText(QByteArray markup) const {
    ToLowerInPlace(markup);
    return DecodeText(VisibleText(std::move(markup)));
}

QString CHtmlText::StoryText(const QByteArray& markup, SourceLineEnds lineEnds) const {
    CTextDecoder decoder;
    QString story;
    decoder.Decode(VisibleStory(markup, lineEnds), story);
    decoder.Finish(story);
    // The filter reads bytes, so in a page of UTF-16 a changed case or white byte may be half
    // of another character: such a page is read as the count reads it.
    if (decoder.GetEncoding() == CTextDecoder::Encoding::Utf16LE ||
        decoder.GetEncoding() == CTextDecoder::Encoding::Utf16BE)
        return PageText(markup);
    return story;
}
