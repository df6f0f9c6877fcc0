#include "engine/docx/StoryText.h"

namespace engine::docx {

void StoryText::Append(QStringView text) {
    if (!InFieldCode()) {
        m_text.append(text);
    }
}

void StoryText::Append(QChar character) {
    if (!InFieldCode()) {
        m_text.append(character);
    }
}

void StoryText::EndParagraph() { m_text.append(u'\r'); }

void StoryText::EndCellSince(qsizetype cellStart) {
    if (m_text.size() == cellStart || !m_text.endsWith(u'\r')) {
        m_text.append(u'\r');
    }
}

void StoryText::BeginField() {
    m_fieldShowsResult.push_back(false);
    ++m_fieldsInCode;
}

void StoryText::SeparateField() {
    if (!m_fieldShowsResult.empty() && !m_fieldShowsResult.back()) {
        m_fieldShowsResult.back() = true;
        --m_fieldsInCode;
    }
}

void StoryText::EndField() {
    if (m_fieldShowsResult.empty()) {
        return;
    }
    if (!m_fieldShowsResult.back()) {
        --m_fieldsInCode;
    }
    m_fieldShowsResult.pop_back();
}

}  // namespace engine::docx
