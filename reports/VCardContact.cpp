/*
 * Keeps every property of one card in file order and answers lookups by exact name. Find returns
 * the first property of a name and FindAll every one of them in order. The readers unescape values
 * with VCardUnescape or split them with VCardSplit, while the setters write through Ensure, which
 * returns the first property of a name or appends an empty one. The name and e-mail helpers are
 * built on these lookups. TypesOf adds to a property's own types the labels of X-ABLABEL
 * properties in the same group.
 */
#include "reports/VCardContact.h"

#include <algorithm>

#include "reports/VCardText.h"

// Names are compared exactly, and the reader stores them in upper case, so callers pass upper-case
// names. The pointer points into m_properties, and an append can move that storage.
const VCardProperty* CVCardContact::Find(QStringView name) const {
    for (const VCardProperty& property : m_properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

QList<const VCardProperty*> CVCardContact::FindAll(QStringView name) const {
    QList<const VCardProperty*> found;
    for (const VCardProperty& property : m_properties) {
        if (property.name == name) found.append(&property);
    }
    return found;
}

QStringList CVCardContact::TypesOf(const VCardProperty& property) const {
    QStringList types = property.Types();
    if (property.group.isEmpty()) return types;
    for (const VCardProperty& label : m_properties) {
        // The group is compared case-insensitively, but the property name must be exactly
        // X-ABLABEL.
        if (label.name != QLatin1String("X-ABLABEL") || label.group.compare(property.group, Qt::CaseInsensitive) != 0) {
            continue;
        }
        // Standard labels are written as _$!<Work>!$_, custom ones as plain text.
        QString text = VCardUnescape(label.value);
        if (text.startsWith(QLatin1String("_$!<")) && text.endsWith(QLatin1String(">!$_")))
            text = text.mid(4, text.size() - 8);
        types.append(text.trimmed().toLower());
    }
    return types;
}

QString CVCardContact::Text(QStringView name) const {
    const VCardProperty* property = Find(name);
    return property ? VCardUnescape(property->value) : QString();
}

QStringList CVCardContact::Parts(QStringView name) const {
    const VCardProperty* property = Find(name);
    return property ? VCardSplit(property->value, QLatin1Char(';')) : QStringList();
}

// An index past the last part gives an empty string, through QStringList::value.
QString CVCardContact::Part(QStringView name, int index) const { return Parts(name).value(index); }

VCardProperty& CVCardContact::Ensure(const QString& name) {
    for (VCardProperty& property : m_properties) {
        if (property.name == name) return property;
    }
    // A new property has no group and no parameters and goes last, so it is written after every
    // property the card already had.
    m_properties.append(VCardProperty{QString(), name, {}, QString()});
    return m_properties.last();
}

void CVCardContact::SetText(const QString& name, const QString& text) { Ensure(name).value = VCardEscape(text); }

void CVCardContact::SetParts(const QString& name, const QStringList& parts) {
    Ensure(name).value = VCardJoin(parts, QLatin1Char(';'));
}

QString CVCardContact::FormattedName() const {
    const QString formatted = Text(u"FN").trimmed();
    if (!formatted.isEmpty()) return formatted;
    // N is family;given;additional;prefix;suffix; a name reads prefix given additional family suffix.
    const QStringList n = Parts(u"N");
    QStringList words;
    // Example: N "Doe;Jane;Q;Dr.;Jr." gives "Dr. Jane Q Doe Jr.". Empty parts are skipped, so no
    // double blanks appear.
    for (int index : {3, 1, 2, 0, 4}) {
        const QString word = n.value(index).trimmed();
        if (!word.isEmpty()) words.append(word);
    }
    return words.join(QLatin1Char(' '));
}

QStringList CVCardContact::Emails() const {
    QStringList emails;
    for (const VCardProperty* property : FindAll(u"EMAIL")) {
        const QString email = VCardUnescape(property->value).trimmed();
        if (!email.isEmpty()) emails.append(email);
    }
    return emails;
}

QString CVCardContact::PreferredEmail() const {
    const VCardProperty* preferred = FindTyped(u"EMAIL", {QStringLiteral("pref")});
    // Falls back to the first EMAIL that is not blank, or an empty string when there is none.
    return preferred ? VCardUnescape(preferred->value).trimmed() : Emails().value(0);
}

const VCardProperty* CVCardContact::FindTyped(QStringView name, const QStringList& types) const {
    for (const VCardProperty* property : FindAll(name)) {
        const QStringList has = TypesOf(*property);
        // An empty types list matches the first property of the name, because all_of over nothing
        // is true.
        if (std::all_of(types.begin(), types.end(), [&](const QString& type) { return has.contains(type); })) {
            return property;
        }
    }
    return nullptr;
}

bool CVCardContact::Matches(QStringView text) const {
    QStringList haystack = Emails();
    // The N and ORG parts are searched one by one. The haystack always holds at least the
    // formatted name, so an empty text always matches.
    haystack << FormattedName() << Parts(u"N") << Parts(u"ORG");
    return std::any_of(haystack.begin(), haystack.end(),
                       [&](const QString& field) { return field.contains(text, Qt::CaseInsensitive); });
}
