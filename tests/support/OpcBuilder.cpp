#include "support/OpcBuilder.h"

namespace test_support {

namespace {

QString RelationshipsPartOf(const QString& source) {
    const qsizetype slash = source.lastIndexOf(u'/');
    return source.left(slash + 1) + "_rels/" + source.mid(slash + 1) + ".rels";
}

}  // namespace

OpcBuilder& OpcBuilder::AddPart(const QString& name, const QByteArray& content, const QString& contentType) {
    m_parts[name] = content;
    if (!contentType.isEmpty()) {
        m_overrides.append(QString("<Override PartName=\"/%1\" ContentType=\"%2\"/>").arg(name, contentType));
    }
    return *this;
}

OpcBuilder& OpcBuilder::Relate(const QString& source, const QString& id, const QString& type, const QString& target,
                               bool external) {
    const QString fullType =
        type.contains("://") ? type : "http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type;
    m_relationships[source].append(QString("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"%4/>")
                                       .arg(id, fullType, target, external ? " TargetMode=\"External\"" : ""));
    return *this;
}

QByteArray OpcBuilder::Build() const {
    ZipBuilder zip;
    zip.Add("[Content_Types].xml",
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
                m_overrides.join("").toUtf8() + "</Types>");
    for (const auto& [source, elements] : m_relationships) {
        const QString xml = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                            elements.join("") + "</Relationships>";
        zip.Add(source.isEmpty() ? QString("_rels/.rels") : RelationshipsPartOf(source), xml.toUtf8());
    }
    for (const auto& [name, content] : m_parts) {
        zip.Add(name, content);
    }
    return zip.Build();
}

}  // namespace test_support
