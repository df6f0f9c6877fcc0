#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "reports/AddressBookProblem.h"
#include "reports/VCardContact.h"

struct VCardReadResult {
    QList<CVCardContact> contacts;
    QList<AddressBookProblem> problems;
};

// Reads the cards of one .vcf file (vCard 2.1, 3.0 and 4.0). A damaged card is left out and
// reported with its line; reading goes on with the next card and never throws.
class CVCardReader {
public:
    static VCardReadResult Read(const QByteArray& data, const QString& fileName);
};
