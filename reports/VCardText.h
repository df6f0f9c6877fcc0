#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

// The escapes of vCard values: \\ \n \N \, \; (and \: written by some exporters).
QString VCardUnescape(QStringView value);
QString VCardEscape(QStringView text);
// Splits an escaped value at the separators that are not escaped and unescapes each part
// (';' for the parts of N, ADR and ORG, ',' for lists).
QStringList VCardSplit(QStringView value, QChar separator);
QString VCardJoin(const QStringList& parts, QChar separator);
