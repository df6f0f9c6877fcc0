#include "engine/wordedit/FieldCode.h"

#include <QHash>

namespace engine::wordedit {

int FieldTypeOfCode(const QString& code) {
    static const QHash<QString, int> kTypes = {
        {QStringLiteral("REF"), kFieldRef},
        {QStringLiteral("IF"), kFieldIf},
        {QStringLiteral("SEQ"), kFieldSequence},
        {QStringLiteral("TOC"), kFieldTableOfContents},
        {QStringLiteral("NUMPAGES"), kFieldNumPages},
        {QStringLiteral("FILENAME"), kFieldFileName},
        {QStringLiteral("DATE"), kFieldDate},
        {QStringLiteral("TIME"), kFieldTime},
        {QStringLiteral("PAGE"), kFieldPage},
        {QStringLiteral("="), kFieldFormula},
        {QStringLiteral("PAGEREF"), kFieldPageRef},
        {QStringLiteral("MERGEFIELD"), kFieldMergeField},
        {QStringLiteral("DOCPROPERTY"), kFieldDocProperty},
        {QStringLiteral("HYPERLINK"), kFieldHyperlink},
    };
    const QString trimmed = code.trimmed();
    // A formula may be written without a blank after its "=".
    const QString keyword = trimmed.startsWith(u'=') ? QStringLiteral("=") : trimmed.section(u' ', 0, 0);
    return kTypes.value(keyword.toUpper(), kFieldEmpty);
}

QString MergeFieldPlaceholder(const QString& code) {
    return QStringLiteral("\u00AB%1\u00BB").arg(MergeFieldName(code));
}

}  // namespace engine::wordedit
