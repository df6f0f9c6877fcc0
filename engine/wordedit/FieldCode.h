#pragma once
#include <QString>

#include "text/MergeFieldName.h"

namespace engine::wordedit {

// Field type numbers of the word processor's object model, by the code's first word.
enum WordFieldType : int {
    kFieldEmpty = -1,  // no keyword, or one the editor does not know
    kFieldRef = 3,
    kFieldIf = 7,
    kFieldSequence = 12,
    kFieldTableOfContents = 13,
    kFieldNumPages = 26,
    kFieldFileName = 29,
    kFieldDate = 31,
    kFieldTime = 32,
    kFieldPage = 33,
    kFieldFormula = 34,
    kFieldPageRef = 37,
    kFieldMergeField = 59,
    kFieldDocProperty = 85,
    kFieldHyperlink = 88,
};

// The type of a field from the text of its code.
int FieldTypeOfCode(const QString& code);
// What a merge field shows when updated without data: «Name».
QString MergeFieldPlaceholder(const QString& code);

}  // namespace engine::wordedit
