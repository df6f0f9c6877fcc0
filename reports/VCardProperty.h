#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct VCardParameter {
    QString name;   // upper case; a 2.1 bare type is read as TYPE
    QString value;  // as written, quotes removed; may hold a comma list
};

// One content line of a card, kept whole so that saving writes back what nobody edited.
struct VCardProperty {
    QString group;  // "item1" of item1.ADR, or empty
    QString name;   // upper case
    QList<VCardParameter> parameters;
    // The text after quoted-printable and charset decoding, with the vCard escapes still in
    // it; line breaks are always the escape \n.
    QString value;

    QString Parameter(QStringView parameterName) const;
    // Every TYPE value in lower case, comma lists split; a PREF parameter (4.0) adds "pref".
    QStringList Types() const;
    bool HasType(QStringView type) const { return Types().contains(type.toString()); }
};
