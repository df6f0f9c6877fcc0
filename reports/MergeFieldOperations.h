#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include "office/OfficeObjectModel.h"

// Steps on the merge fields of a document or range, through the word processor's automation.

// Whether any merge field has one of the names (exact case).
bool HasMergeField(office::IWordFields& fields, const QStringList& names);
// The first merge field whose name equals name ignoring case, or null.
office::Ref<office::IWordField> FindMergeField(office::IWordFields& fields, const QString& name);
// Replaces every merge field whose name the map holds (exact case) by its value as plain text.
// Walks backwards, so the fields not yet visited keep their indexes as filled ones go.
void FillMergeFields(office::IWordApplication& word, office::IWordFields& fields,
                     const QHash<QString, QString>& values);
// Adds a copy of the table row right after it, copied inside the document: the user's
// clipboard is left alone. Nothing happens outside a table.
void AppendRowCopy(const office::Ref<office::IWordRange>& row);
