/*
 * Builds the merge-field values that reports fill in: fixed lists of the analysis and address
 * field names, a lookup from address-book property tags to field names, and hashes from field name
 * to formatted text for the address, the rates, the job totals, one file and one band analysis.
 * The field names here match the ones CTemplateCreator gives the default template's placeholders,
 * so a template made by New Template finds its values. A contact's notes can carry the customer's
 * own rates as "WordRate=…" lines: GetNoteValue finds the text after a key, and ApplyCustomerRates
 * reads it in the user's decimal format and replaces each positive rate it finds. Each value
 * function returns a new hash for the caller to merge.
 */
#include "reports/ReportValues.h"

#include <array>

#include "core/DecimalText.h"
#include "core/NumberFormat.h"
#include "reports/ContactPropertyTags.h"

namespace report_fields {

// Lines, and any value of unit the switch does not name, leave the switch and get the line rate,
// so a field name is always returned.
QString RateFieldOf(RateUnit unit) {
    switch (unit) {
        case RateUnit::Words:
            return kWordRate;
        case RateUnit::Characters:
            return kCharacterRate;
        case RateUnit::Lines:
            break;
    }
    return kLineRate;
}

namespace {

// The analysis fields after their prefix: the bands in their order, then the weighted total.
constexpr std::array<const char*, kMatchBandCount> kBandFieldNames = {
    "RepetitionWords", "CrossFileRepetitionWords", "Match95Words", "Match85Words", "Match75Words", "Match50Words",
    "NoMatchWords"};
const char* const kWeightedWords = "WeightedWords";
const char* const kWeightedCost = "WeightedCost";

// For example "File" and "Match95Words" give "FileMatch95Words".
QString Prefixed(const QString& prefix, const char* name) { return prefix + QLatin1String(name); }

}  // namespace

// Built once, on the first call: first every "File" field, then every "Total" field, each group
// being the band names in array order followed by WeightedWords and WeightedCost. So the list
// starts with "FileRepetitionWords" and ends with "TotalWeightedCost", kMatchBandCount + 2 names
// per prefix.
const QStringList& AnalysisFields() {
    static const QStringList kFields = [] {
        QStringList fields;
        for (const QString& prefix : {kFilePrefix, kTotalPrefix}) {
            for (const char* name : kBandFieldNames) fields << Prefixed(prefix, name);
            fields << Prefixed(prefix, kWeightedWords) << Prefixed(prefix, kWeightedCost);
        }
        return fields;
    }();
    return kFields;
}

const QStringList& AddressTriggers() {
    static const QStringList kTriggers = {QStringLiteral("DisplayName"),     QStringLiteral("EmailAddress"),
                                          QStringLiteral("Surname"),         QStringLiteral("PostalAddress"),
                                          QStringLiteral("CompanyName"),     QStringLiteral("StreetAddress"),
                                          QStringLiteral("HomeAddressCity"), QStringLiteral("HomeAddressStreet")};
    return kTriggers;
}

// Only rows whose own low 16 bits are 0x001E are considered, but the incoming tag is compared by
// its upper 16 bits alone, so a tag of another type with the same identifier still finds that
// row's name. The first matching row wins. Because the notes row is skipped, kNotesTag never
// yields a field.
std::optional<QString> PropertyTagToFieldName(uint32_t tag) {
    for (const ContactTagRow& row : ContactTagTable()) {
        // The notes and the list of e-mail addresses are read by the reports, not shown.
        if (row.tag == kNotesTag || (row.tag & 0xFFFF) != 0x001E) continue;
        if ((row.tag >> 16) == (tag >> 16)) return QString::fromLatin1(row.name);
    }
    return std::nullopt;
}

}  // namespace report_fields

namespace {

QString Money(double amount) { return FormatMoney(amount, true); }

}  // namespace

// Properties no field shows are dropped; if two properties map to the same field, insert replaces
// the earlier one, so the one iterated last wins.
QHash<QString, QString> AddressValues(const ContactProperties& properties) {
    QHash<QString, QString> values;
    for (const auto& [tag, text] : properties) {
        if (auto name = report_fields::PropertyTagToFieldName(tag)) values.insert(*name, text);
    }
    return values;
}

// Each rate is formatted as an amount, exactly as it stands in rates.
QHash<QString, QString> RateValues(const Rates& rates) {
    return {{report_fields::kWordRate, Money(rates.wordRate)},
            {report_fields::kCharacterRate, Money(rates.characterRate)},
            {report_fields::kLineRate, Money(rates.lineRate)}};
}

// The "Total…" names here are the ones CTemplateCreator renames the TotalCount and TotalCost
// placeholders to; each cost is CostOf applied to the count, the rate of its unit and that unit.
QHash<QString, QString> TotalValues(const FileListTotals& totals, const Rates& rates) {
    return {{QStringLiteral("TotalWordCount"), FormatCount(totals.words)},
            {QStringLiteral("TotalWordCost"), Money(CostOf(totals.words, rates.wordRate, RateUnit::Words))},
            {QStringLiteral("TotalCharacterCount"), FormatCount(totals.characters)},
            {QStringLiteral("TotalCharacterCost"),
             Money(CostOf(totals.characters, rates.characterRate, RateUnit::Characters))},
            {QStringLiteral("TotalLineCount"), FormatCount(totals.standardLines)},
            {QStringLiteral("TotalLineCost"), Money(CostOf(totals.standardLines, rates.lineRate, RateUnit::Lines))}};
}

// Same pattern as TotalValues for one file, with "File…" names and the file name converted from
// its std::string.
QHash<QString, QString> FileValues(const CFileEntry& file, const Rates& rates) {
    return {{report_fields::kFilename, QString::fromStdString(file.GetFileName())},
            {QStringLiteral("FileWordCount"), FormatCount(file.GetWords())},
            {QStringLiteral("FileWordCost"), Money(CostOf(file.GetWords(), rates.wordRate, RateUnit::Words))},
            {QStringLiteral("FileCharacterCount"), FormatCount(file.GetCharacters())},
            {QStringLiteral("FileCharacterCost"),
             Money(CostOf(file.GetCharacters(), rates.characterRate, RateUnit::Characters))},
            {QStringLiteral("FileLineCount"), FormatCount(file.GetStandardLines())},
            {QStringLiteral("FileLineCost"), Money(CostOf(file.GetStandardLines(), rates.lineRate, RateUnit::Lines))}};
}

// The names built here are the same Prefixed names AnalysisFields lists for the same prefix, so
// any analysis field a template shows gets a value. Only the word rate prices the weighted words,
// whatever the report's basis.
QHash<QString, QString> AnalysisValues(const QString& prefix, const BandBreakdown& bands, const PriceGrid& grid,
                                       const Rates& rates) {
    using report_fields::Prefixed;
    QHash<QString, QString> values;
    for (size_t band = 0; band < kMatchBandCount; ++band)
        values.insert(Prefixed(prefix, report_fields::kBandFieldNames[band]), FormatCount(bands.bands[band].words));
    // One decimal, as the analysis window and the command line show them.
    values.insert(Prefixed(prefix, report_fields::kWeightedWords),
                  PriceGrid::FormatWeightedWords(grid.WeightedWords(bands)));
    values.insert(Prefixed(prefix, report_fields::kWeightedCost), Money(grid.Cost(bands, rates.wordRate)));
    return values;
}

// The key is found as a case-sensitive substring at its first occurrence, and only '\r' ends a
// value. Example: key "WordRate" in "WordRate= 0,12\r\nLineRate=1" gives keyAt 0, equals 8,
// lineEnd 14, so mid(9, 5) is " 0,12", and stripping the leading blank returns "0,12". Trailing
// blanks are kept; ApplyCustomerRates trims them.
QString GetNoteValue(const QString& key, const QString& notes) {
    const qsizetype keyAt = notes.indexOf(key);
    if (keyAt < 0) return {};
    const qsizetype equals = notes.indexOf(QLatin1Char('='), keyAt);
    if (equals < 0) return notes.mid(keyAt);
    const qsizetype lineEnd = notes.indexOf(QLatin1Char('\r'), equals);
    QString value = notes.mid(equals + 1, lineEnd < 0 ? -1 : lineEnd - equals - 1);
    while (!value.isEmpty() && value.front().isSpace()) value.remove(0, 1);
    return value;
}

void ApplyCustomerRates(const QString& notes, Rates& rates) {
    for (const RateUnit unit : {RateUnit::Words, RateUnit::Characters, RateUnit::Lines}) {
        // The keys in the notes are the rate field names themselves: "WordRate", "CharacterRate"
        // and "LineRate".
        const QString text = GetNoteValue(report_fields::RateFieldOf(unit), notes).trimmed();
        const DecimalReading reading = ReadDecimalText(text, NumberLocale(), kRateDecimals);
        // A missing key, text that does not read as a number, and zero or negative values all
        // leave that rate as it was; the other units are still read.
        if (reading.status != DecimalTextStatus::Number || reading.value <= 0) continue;
        RateOf(rates, unit) = reading.value;
    }
}
