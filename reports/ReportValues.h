#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "analysis/AnalysisBands.h"
#include "analysis/PriceGrid.h"
#include "core/FileEntry.h"
#include "document/LexitallyDoc.h"
#include "document/Rates.h"
#include "reports/ReportPrompts.h"

// The merge fields that reports fill and their values. Counts and amounts are formatted in
// the user's number format; amounts with two decimals and grouping.
namespace report_fields {
inline const QString kFilename = QStringLiteral("Filename");
inline const QString kWordRate = QStringLiteral("WordRate");
inline const QString kCharacterRate = QStringLiteral("CharacterRate");
inline const QString kLineRate = QStringLiteral("LineRate");
// The prefixes of the fields of a file's table row and of the whole job.
inline const QString kFilePrefix = QStringLiteral("File");
inline const QString kTotalPrefix = QStringLiteral("Total");

// The rate field of each unit, in the order the zero-rate questions come.
QString RateFieldOf(RateUnit unit);
// The fields of the repetition analysis, per file ("File...") and for the job ("Total...");
// a report analyses its files only when its template shows one of them.
const QStringList& AnalysisFields();
// The fields that make a report ask for the customer.
const QStringList& AddressTriggers();
// The merge field of an address-book property, found by the property's identifier (the upper
// 16 bits of its tag) whatever its type; nothing for properties no field shows.
std::optional<QString> PropertyTagToFieldName(uint32_t tag);
}  // namespace report_fields

// The property tag of a contact's notes, which may carry the customer's own rates.
constexpr uint32_t kNotesTag = 0x3004001E;

QHash<QString, QString> AddressValues(const ContactProperties& properties);
QHash<QString, QString> RateValues(const Rates& rates);
QHash<QString, QString> TotalValues(const FileListTotals& totals, const Rates& rates);
QHash<QString, QString> FileValues(const CFileEntry& file, const Rates& rates);
// The words of each band, the weighted words and their cost at the word rate, each field
// named with the prefix "File" or "Total".
QHash<QString, QString> AnalysisValues(const QString& prefix, const BandBreakdown& bands, const PriceGrid& grid,
                                       const Rates& rates);

// The text after "key=" in notes, up to the next carriage return, without leading blanks;
// from the key to the end when no "=" follows it; empty when the key is absent.
QString GetNoteValue(const QString& key, const QString& notes);
// Each customer rate in the notes above 0, in the user's decimal format, replaces the rate.
void ApplyCustomerRates(const QString& notes, Rates& rates);
