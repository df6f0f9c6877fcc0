#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "reports/VCardProperty.h"

// One contact: every property of its card in file order, with accessors for the fields
// the reports use. Setters change the first property of a name and leave the rest alone.
class CVCardContact {
public:
    const QList<VCardProperty>& Properties() const { return m_properties; }
    void AddProperty(VCardProperty property) { m_properties.append(std::move(property)); }

    const VCardProperty* Find(QStringView name) const;
    QList<const VCardProperty*> FindAll(QStringView name) const;
    // The types of a property, with the label of its group (item1.X-ABLabel) added.
    QStringList TypesOf(const VCardProperty& property) const;

    QString Text(QStringView name) const;       // first value, unescaped
    QStringList Parts(QStringView name) const;  // first value split at ';'
    QString Part(QStringView name, int index) const;
    void SetText(const QString& name, const QString& text);
    void SetParts(const QString& name, const QStringList& parts);

    // FN, or the name put together from N when a card has no FN.
    QString FormattedName() const;
    QStringList Emails() const;  // every EMAIL, in file order
    QString PreferredEmail() const;
    // The first property of the name with every given type (compared lower case).
    const VCardProperty* FindTyped(QStringView name, const QStringList& types) const;
    // Case-insensitive search in names, company and e-mail addresses.
    bool Matches(QStringView text) const;

private:
    VCardProperty& Ensure(const QString& name);
    QList<VCardProperty> m_properties;
};
