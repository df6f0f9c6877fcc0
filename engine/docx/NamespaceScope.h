#pragma once
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace engine::docx {

// The namespace prefixes in scope while a part is read element by element. The reader
// resolves element names itself, but mc:Choice names the namespaces it requires by prefix
// in an attribute value, which only the declarations in scope can resolve.
class NamespaceScope {
public:
    // Call on every start element that is read into (not skipped), then Leave at its end.
    void Enter(const QXmlStreamReader& reader);
    void Leave();

    // The namespace bound to a prefix; empty when the prefix is not declared.
    QString Resolve(QStringView prefix) const;

    // True when every prefix of the Requires list of the mc:Choice the reader stands on
    // names a namespace this reader understands (see IsUnderstoodNamespace). The Choice's
    // own declarations count.
    bool ChoiceUnderstood(const QXmlStreamReader& choice) const;

private:
    std::vector<QXmlStreamNamespaceDeclaration> m_declarations;
    std::vector<qsizetype> m_elementStarts;  // size of m_declarations when each element began
};

}  // namespace engine::docx
