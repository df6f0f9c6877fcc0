#include "text/HtmlText.h"

#include <algorithm>
#include <cstring>

#include "text/TextDecoder.h"

namespace {

// Lower-cases ASCII letters only, which keeps UTF-8 sequences intact.
void ToLowerInPlace(QByteArray& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

struct BlockKind {
    const char* opener;
    const char* closer;
};
constexpr BlockKind kBlocks[] = {
    {"<script", "/script>"}, {"<!--", "-->"}, {"<%", "%>"}, {"<?", "?>"}, {"<style", "/style>"},
};

// The single pass that keeps what lies outside tags, turns entities into one character and
// <br> into a line break, and collapses runs of blanks.
class CVisibleTextScanner {
public:
    CVisibleTextScanner(const QByteArray& text, const std::function<void()>& activity)
        : m_text(text), m_activity(activity) {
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
                    QByteArrayView(m_text).sliced(m_tagStart).startsWith("<br"))
                    Output("\r\n", false);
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
            const bool blank = QByteArrayView(m_text).sliced(m_entityStart).startsWith("&nbsp");
            Output(blank ? " " : "z", blank);
            return;
        }
        if (m_inEntity) return;
        if (c == '\t' || c == ' ') {
            if (!m_lastWasBlank) Output(" ", true);
            return;
        }
        Output(QByteArrayView(&c, 1), false);
    }

    // Entities and line breaks take part in collapsing blanks like the characters they stand
    // for; otherwise "a &amp; b" would lose the blank after the entity and join two words.
    void Output(QByteArrayView bytes, bool blank) {
        m_out.append(bytes);
        m_lastWasBlank = blank;
    }

    const QByteArray& m_text;
    const std::function<void()>& m_activity;
    QByteArray m_out;
    bool m_inTag = false;
    qsizetype m_tagStart = 0;
    bool m_inEntity = false;
    qsizetype m_entityStart = 0;
    bool m_lastWasBlank = false;
};

}  // namespace

void CHtmlText::RemoveBlocks(QByteArray& text, const char* opener, const char* closer) const {
    const QByteArrayView open(opener), close(closer);
    const char last = open.back();
    char* const data = text.data();
    qsizetype out = 0;
    for (qsizetype in = 0; in < text.size();) {
        data[out++] = data[in++];
        // The kept bytes before a removed block may join those after it into a new opener,
        // so openers are looked for at the end of what is kept, not in the input.
        if (data[out - 1] != last || out < open.size() || QByteArrayView(data + out - open.size(), open.size()) != open)
            continue;
        out -= open.size();
        const qsizetype end = text.indexOf(close, in);
        in = end < 0 ? text.size() : end + close.size();
        if (m_activity) m_activity();
    }
    text.truncate(out);
}

QByteArray CHtmlText::VisibleText(QByteArray markup) const {
    for (const auto& block : kBlocks) RemoveBlocks(markup, block.opener, block.closer);
    return CVisibleTextScanner(markup, m_activity).Scan();
}

QString CHtmlText::PageText(QByteArray markup) const {
    ToLowerInPlace(markup);
    const QByteArray visible = VisibleText(std::move(markup));
    CTextDecoder decoder;
    QString text;
    decoder.Decode(visible, text);
    decoder.Finish(text);
    return text;
}
