/*
 * Reads a property's parameters: Parameter looks one up by name, and Types turns TYPE and PREF
 * parameters into the lower-case type names that the contact's typed lookups compare.
 */
#include "reports/VCardProperty.h"

// The first parameter with that name, compared case-insensitively, wins; a missing parameter
// returns empty, just like an empty value.
QString VCardProperty::Parameter(QStringView parameterName) const {
    for (const VCardParameter& parameter : parameters) {
        if (parameter.name.compare(parameterName, Qt::CaseInsensitive) == 0) return parameter.value;
    }
    return {};
}

QStringList VCardProperty::Types() const {
    QStringList types;
    for (const VCardParameter& parameter : parameters) {
        if (parameter.name == QLatin1String("TYPE")) {
            // Exact "TYPE" is enough, since the reader upper-cases parameter names. Example:
            // "WORK,,Voice" gives "work" and "voice".
            for (const QString& type : parameter.value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                types.append(type.trimmed().toLower());
            }
        } else if (parameter.name == QLatin1String("PREF")) {
            types.append(QStringLiteral("pref"));
        }
    }
    return types;
}
