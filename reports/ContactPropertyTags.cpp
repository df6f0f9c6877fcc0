/*
 * Turns a vCard contact into the property tags the reports read. Each row of kTable pairs a tag
 * and its name with a description of its source and a function that pulls the text from the
 * contact. The helpers above the table pick the business or home address, a telephone of one kind,
 * or a part of the name or organisation, or they build a postal address or initials.
 * ContactTagTable exposes the rows, and ContactPropertiesByTag runs each row's function over one
 * contact and keeps the non-empty results.
 */
#include "reports/ContactPropertyTags.h"

#include <array>

#include "reports/VCardText.h"

namespace {

// ADR parts: post office box; extended address; street; locality; region; postal code; country.
enum AddressPart { kPoBox, kExtended, kStreet, kLocality, kRegion, kPostalCode, kCountry };
// N parts: family; given; additional; prefix; suffix.
enum NamePart { kFamily, kGiven, kAdditional, kPrefix };

// The business address is the ADR typed work, else the first that is not typed home.
const VCardProperty* BusinessAddress(const CVCardContact& contact) {
    // A card whose only addresses are typed home has no business address, so every Business<>
    // field comes out empty.
    if (const VCardProperty* work = contact.FindTyped(u"ADR", {QStringLiteral("work")})) return work;
    for (const VCardProperty* address : contact.FindAll(u"ADR")) {
        if (!contact.TypesOf(*address).contains(QLatin1String("home"))) return address;
    }
    return nullptr;
}

const VCardProperty* HomeAddress(const CVCardContact& contact) {
    return contact.FindTyped(u"ADR", {QStringLiteral("home")});
}

QString AddressPart(const VCardProperty* address, int part) {
    // QStringList::value gives an empty string for a missing part, so a short value such as
    // ";;Main St" yields empty locality, region and the later parts instead of failing. A null
    // address also gives empty text.
    return address ? VCardSplit(address->value, QLatin1Char(';')).value(part).trimmed() : QString();
}

// The part is a template argument so that each instantiation has the plain signature that the
// table's function-pointer column takes.
template <int kPart>
QString Business(const CVCardContact& contact) {
    return AddressPart(BusinessAddress(contact), kPart);
}

template <int kPart>
QString Home(const CVCardContact& contact) {
    return AddressPart(HomeAddress(contact), kPart);
}

template <int kPart>
QString NamePartOf(const CVCardContact& contact) {
    return contact.Part(u"N", kPart).trimmed();
}

template <int kPart>
QString OrganizationPart(const CVCardContact& contact) {
    return contact.Part(u"ORG", kPart).trimmed();
}

QString Text(const CVCardContact& contact, QStringView name) { return contact.Text(name).trimmed(); }

// Multi-line text is handed on with CRLF line ends: the notes are read up to the first
// carriage return after a rate's key.
QString WithCrLf(QString text) { return text.replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

// The postal address as lines: the business address's LABEL parameter (4.0) when it has
// one, else its street, postal code with locality, region and country.
QString PostalAddress(const CVCardContact& contact) {
    const VCardProperty* address = BusinessAddress(contact);
    if (!address) return {};
    // The parameter is unescaped and then trimmed, so a LABEL made only of spaces falls through to
    // the address parts.
    const QString label = VCardUnescape(address->Parameter(u"LABEL")).trimmed();
    if (!label.isEmpty()) return WithCrLf(label);
    const QStringList parts = VCardSplit(address->value, QLatin1Char(';'));
    // Postal code and locality share one line: code "12345" with locality "Springfield" gives
    // "12345 Springfield". When both are empty the line is a single space, which the loop below
    // drops.
    const QStringList lines = {parts.value(kStreet), (parts.value(kPostalCode) + ' ' + parts.value(kLocality)),
                               parts.value(kRegion), parts.value(kCountry)};
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) kept.append(line.trimmed());
    }
    // Empty parts leave no blank lines: street "Main St 1", the code and locality above, no region
    // and country "France" give "Main St 1\r\n12345 Springfield\r\nFrance".
    return kept.join(QLatin1String("\r\n"));
}

// A telephone of the given kind that is neither fax nor pager.
QString Telephone(const CVCardContact& contact, const QString& type) {
    // Takes the first matching TEL in the card's order. A number typed both work and fax is
    // skipped, not returned as the work number.
    for (const VCardProperty* phone : contact.FindAll(u"TEL")) {
        const QStringList types = contact.TypesOf(*phone);
        if (types.contains(type) && !types.contains(QLatin1String("fax")) && !types.contains(QLatin1String("pager"))) {
            return VCardUnescape(phone->value).trimmed();
        }
    }
    return {};
}

QString PrimaryTelephone(const CVCardContact& contact) {
    const VCardProperty* phone = contact.FindTyped(u"TEL", {QStringLiteral("pref")});
    if (!phone) {
        // Without a pref-typed number the first TEL is taken whatever its type, fax included.
        const QList<const VCardProperty*> phones = contact.FindAll(u"TEL");
        phone = phones.isEmpty() ? nullptr : phones.first();
    }
    return phone ? VCardUnescape(phone->value).trimmed() : QString();
}

// vCard has no initials: X-INITIALS when a card carries it, else the first letters of the
// given, additional and family names.
QString Initials(const CVCardContact& contact) {
    const QString written = Text(contact, u"X-INITIALS");
    if (!written.isEmpty()) return written;
    QString initials;
    // Walks the given, additional and family parts in that order, one letter for each
    // space-separated word: given "Anna", additional "Maria" and family "van Berg" give
    // "A.M.V.B.".
    for (int part : {kGiven, kAdditional, kFamily}) {
        for (const QString& word : contact.Part(u"N", part).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // SkipEmptyParts means each word has at least one character, so front() always has a
            // character to read.
            initials += word.front().toUpper() + QStringLiteral(".");
        }
    }
    return initials;
}

// A row's value function takes only the contact. Rows that need a further argument, such as the
// kind of telephone, wrap the helper in a capture-free lambda, which converts to the function
// pointer.
const std::array kTable = {
    ContactTagRow{0x3001001E, "DisplayName", "FN (else put together from N)",
                  [](const CVCardContact& c) { return c.FormattedName(); }},
    ContactTagRow{0x3003001E, "EmailAddress", "EMAIL typed pref, else the first EMAIL",
                  [](const CVCardContact& c) { return c.PreferredEmail(); }},
    ContactTagRow{0x3A06001E, "GivenName", "N, given name", NamePartOf<kGiven>},
    ContactTagRow{0x3A11001E, "Surname", "N, family name", NamePartOf<kFamily>},
    ContactTagRow{0x3A15001E, "PostalAddress",
                  "business ADR: its LABEL, else street, code and locality, region, country", PostalAddress},
    ContactTagRow{0x3A16001E, "CompanyName", "ORG, first part", OrganizationPart<0>},
    ContactTagRow{0x3A29001E, "StreetAddress", "business ADR, street", Business<kStreet>},
    ContactTagRow{0x3A27001E, "Locality", "business ADR, locality", Business<kLocality>},
    ContactTagRow{0x3A28001E, "StateOrProvince", "business ADR, region", Business<kRegion>},
    ContactTagRow{0x3A2A001E, "PostalCode", "business ADR, postal code", Business<kPostalCode>},
    ContactTagRow{0x3A08001E, "BusinessTelephoneNumber", "TEL typed work (not fax or pager)",
                  [](const CVCardContact& c) { return Telephone(c, QStringLiteral("work")); }},
    ContactTagRow{0x3A09001E, "HomeTelephoneNumber", "TEL typed home (not fax or pager)",
                  [](const CVCardContact& c) { return Telephone(c, QStringLiteral("home")); }},
    ContactTagRow{0x3A0D001E, "Location", "X-LOCATION", [](const CVCardContact& c) { return Text(c, u"X-LOCATION"); }},
    ContactTagRow{0x3A17001E, "Title", "TITLE", [](const CVCardContact& c) { return Text(c, u"TITLE"); }},
    ContactTagRow{0x3A45001E, "NamePrefix", "N, prefix", NamePartOf<kPrefix>},
    ContactTagRow{0x3A0A001E, "Initials", "X-INITIALS, else first letters of the given, additional and family names",
                  Initials},
    ContactTagRow{0x3A18001E, "DepartmentName", "ORG, second part", OrganizationPart<1>},
    ContactTagRow{0x3A19001E, "OfficeLocation", "business ADR, extended address", Business<kExtended>},
    ContactTagRow{0x3A1A001E, "PrimaryTelephoneNumber", "TEL typed pref, else the first TEL", PrimaryTelephone},
    ContactTagRow{0x3A1C001E, "MobileTelephoneNumber", "TEL typed cell",
                  [](const CVCardContact& c) { return Telephone(c, QStringLiteral("cell")); }},
    ContactTagRow{0x3A26001E, "Country", "business ADR, country", Business<kCountry>},
    ContactTagRow{0x3A2B001E, "PostOfficeBox", "business ADR, post office box", Business<kPoBox>},
    ContactTagRow{0x3A59001E, "HomeAddressCity", "home ADR, locality", Home<kLocality>},
    ContactTagRow{0x3A5A001E, "HomeAddressCountry", "home ADR, country", Home<kCountry>},
    ContactTagRow{0x3A5B001E, "HomeAddressPostalCode", "home ADR, postal code", Home<kPostalCode>},
    ContactTagRow{0x3A5C001E, "HomeAddressStateOrProvince", "home ADR, region", Home<kRegion>},
    ContactTagRow{0x3A5D001E, "HomeAddressStreet", "home ADR, street", Home<kStreet>},
    ContactTagRow{0x3A5E001E, "HomeAddressPostOfficeBox", "home ADR, post office box", Home<kPoBox>},
    ContactTagRow{0x3004001E, "Comment", "NOTE (the customer's rates: WordRate=, CharacterRate=, LineRate=)",
                  [](const CVCardContact& c) { return WithCrLf(c.Text(u"NOTE")); }},
    // Several addresses as multi-valued text: each followed by a line feed.
    ContactTagRow{0x3A56101E, "ContactEmailAddresses", "every EMAIL",
                  [](const CVCardContact& c) {
                      QString text;
                      for (const QString& email : c.Emails()) text += email + QLatin1Char('\n');
                      return text;
                  }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ContactTagRow> ContactTagTable() { return kTable; }

std::map<uint32_t, QString> ContactPropertiesByTag(const CVCardContact& contact) {
    std::map<uint32_t, QString> properties;
    for (const ContactTagRow& row : kTable) {
        QString value = row.value(contact);
        // Empty results are not stored, so a contact without TITLE has no Title key at all instead
        // of an empty one.
        if (!value.isEmpty()) properties[row.tag] = std::move(value);
    }
    return properties;
}
