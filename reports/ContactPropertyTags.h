#pragma once
#include <QString>
#include <cstdint>
#include <map>
#include <span>

#include "reports/VCardContact.h"

// The address-book (MAPI) property tags the reports read, with the vCard property each
// comes from. This table is the one place of the mapping; docs/address-book.md lists it.
struct ContactTagRow {
    uint32_t tag;
    const char* name;
    const char* source;  // for the documentation and test messages
    QString (*value)(const CVCardContact&);
};

std::span<const ContactTagRow> ContactTagTable();

// Every tag of the table whose value is not empty, keyed by tag, as the reports take a
// contact's properties.
std::map<uint32_t, QString> ContactPropertiesByTag(const CVCardContact& contact);
