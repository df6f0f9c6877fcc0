#pragma once
#include <QString>
#include <vector>

namespace engine::docx {

// The text of one story (the body, a header, a note, a text box) as it is read run by run.
// Fields are shown as their results: text between a field's begin and its separator is the
// field code and is dropped, also for fields nested in fields.
class StoryText {
public:
    void Append(QStringView text);
    void Append(QChar character);
    // Paragraph marks are kept even inside a field code, so that a field spanning paragraphs
    // never joins the words around it.
    void EndParagraph();
    // A table cell ends with a mark of its own when it held no paragraph.
    void EndCellSince(qsizetype cellStart);

    void BeginField();
    void SeparateField();
    void EndField();

    qsizetype Length() const { return m_text.size(); }
    QString Take() { return std::move(m_text); }

private:
    bool InFieldCode() const { return m_fieldsInCode > 0; }

    QString m_text;
    std::vector<bool> m_fieldShowsResult;  // one per open field, innermost last
    int m_fieldsInCode = 0;
};

}  // namespace engine::docx
