#pragma once
#include <QString>

// Something the address book could not read or write: the file, the line (0 for the
// whole file) and why.
struct AddressBookProblem {
    QString fileName;
    int line = 0;
    QString reason;

    QString Text() const {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(reason)
                        : QStringLiteral("%1: %2").arg(fileName, reason);
    }
};
