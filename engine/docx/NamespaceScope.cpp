#include "engine/docx/NamespaceScope.h"

#include <QList>

#include "engine/docx/WordNamespaces.h"
#include "engine/xml/XmlReading.h"

namespace engine::docx {

void NamespaceScope::Enter(const QXmlStreamReader& reader)
{
    m_elementStarts.push_back(static_cast<qsizetype>(m_declarations.size()));
    const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
    m_declarations.insert(m_declarations.end(), declarations.begin(), declarations.end());
}

void NamespaceScope::Leave()
{
    if (m_elementStarts.empty()) {
        return;
    }
    m_declarations.resize(static_cast<size_t>(m_elementStarts.back()));
    m_elementStarts.pop_back();
}

QString NamespaceScope::Resolve(QStringView prefix) const
{
    for (auto it = m_declarations.rbegin(); it != m_declarations.rend(); ++it) {
        if (it->prefix() == prefix) {
            return it->namespaceUri().toString();
        }
    }
    return {};
}

bool NamespaceScope::ChoiceUnderstood(const QXmlStreamReader& choice) const
{
    const QXmlStreamNamespaceDeclarations own = choice.namespaceDeclarations();
    const QString required = xml::Attribute(choice, u"Requires");
    for (QStringView prefix : QStringView(required).split(u' ', Qt::SkipEmptyParts)) {
        QString uri = Resolve(prefix);
        for (const QXmlStreamNamespaceDeclaration& declaration : own) {
            if (declaration.prefix() == prefix) {
                uri = declaration.namespaceUri().toString();
            }
        }
        if (!IsUnderstoodNamespace(uri)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::docx
