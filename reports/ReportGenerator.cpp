/*
 * Builds a report from a template through word processor automation. Generate fills the address
 * first, since the chosen customer's notes can override the rates. The rates then feed the rate
 * fields, the total fields and the analysis totals, and last come the per-file rows, each copied
 * from the template row before it is filled. UsesAnalysis opens the template separately and only
 * tests it for analysis fields.
 */
#include "reports/ReportGenerator.h"

#include <unordered_map>

#include "reports/MergeFieldOperations.h"
#include "reports/ReportValues.h"

CReportGenerator::CReportGenerator(office::Ref<office::IWordApplication> word, IReportPrompts& prompts)
    : m_word(std::move(word)), m_prompts(prompts) {}

namespace {

// The bands of each file of the analysis by path.
std::unordered_map<std::string, const BandBreakdown*> BandsByPath(const JobAnalysis* analysis) {
    std::unordered_map<std::string, const BandBreakdown*> bands;
    if (analysis) {
        // The map keeps pointers into the analysis, so it is valid only while the analysis lives.
        // For a repeated path, emplace keeps the first file's bands.
        for (const FileAnalysis& file : analysis->files) bands.emplace(file.path, &file.bands);
    }
    return bands;
}

}  // namespace

bool CReportGenerator::UsesAnalysis(const QString& templatePath) {
    office::Ref<office::IWordDocument> document =
        m_word->Documents()->AddFromTemplate(templatePath.toStdString(), false);
    const bool uses = HasMergeField(*document->Fields(), report_fields::AnalysisFields());
    document->Close(0, std::nullopt, std::nullopt);
    return uses;
}

office::Ref<office::IWordDocument> CReportGenerator::Generate(const QString& templatePath, const CLexitallyDoc& files,
                                                              const JobAnalysis* analysis) {
    office::Ref<office::IWordDocument> report = m_word->Documents()->AddFromTemplate(templatePath.toStdString(), false);
    office::Ref<office::IWordFields> fields = report->Fields();

    const ContactProperties customer = FillAddress(*fields);
    const FileListTotals totals = files.GetTotals();
    const Rates rates = RatesOfRun(*fields, totals, customer);
    FillMergeFields(*m_word, *fields, RateValues(rates));
    FillMergeFields(*m_word, *fields, TotalValues(totals, rates));
    if (analysis) {
        FillMergeFields(*m_word, *fields,
                        AnalysisValues(report_fields::kTotalPrefix, analysis->total, PriceGrid::Load(), rates));
    }
    FillFileRows(*fields, files.GetList(), rates, analysis);
    fields->Update();
    return report;
}

ContactProperties CReportGenerator::FillAddress(office::IWordFields& fields) {
    // Without an address field no customer is asked for, so the report also gets no customer
    // rates.
    if (!HasMergeField(fields, report_fields::AddressTriggers())) return {};
    ContactProperties customer = m_prompts.ChooseCustomer().value_or(ContactProperties());
    FillMergeFields(*m_word, fields, AddressValues(customer));
    return customer;
}

Rates CReportGenerator::RatesOfRun(office::IWordFields& fields, const FileListTotals& totals,
                                   const ContactProperties& customer) {
    Rates rates;
    LoadRates(rates);
    for (const RateUnit unit : {RateUnit::Words, RateUnit::Characters, RateUnit::Lines}) {
        // A rate that is already stored, or whose field the template does not show, is never asked
        // for.
        if (RateOf(rates, unit) != 0 || !HasMergeField(fields, {report_fields::RateFieldOf(unit)})) continue;
        m_prompts.AskForRate(unit, totals);
        // The dialog stores what the user entered; cancelled, the rate stays 0.
        LoadRates(rates);
    }
    // Applied last, so rates found in the customer's notes take precedence over stored or entered
    // ones in this report.
    if (const auto notes = customer.find(kNotesTag); notes != customer.end()) ApplyCustomerRates(notes->second, rates);
    return rates;
}

void CReportGenerator::FillFileRows(office::IWordFields& fields, const CFileEntryList& files, const Rates& rates,
                                    const JobAnalysis* analysis) {
    const auto bandsByPath = BandsByPath(analysis);
    const PriceGrid grid = analysis ? PriceGrid::Load() : PriceGrid();
    for (size_t i = 0; i < files.Size(); ++i) {
        // Filled rows no longer hold a Filename field, so the first one found is the next unfilled
        // row. With three files, row 1 is copied to row 2 and filled, then row 2 is copied to row
        // 3 and filled, and row 3 is filled without a copy.
        office::Ref<office::IWordField> marker = FindMergeField(fields, report_fields::kFilename);
        // A template without a Filename field gets no file rows.
        if (!marker) return;
        office::Ref<office::IWordRange> row = marker->Code();
        row->Expand(office::kUnitRow);
        // The copy, still unfilled, is the row the next file finds.
        if (i + 1 < files.Size()) AppendRowCopy(row);
        QHash<QString, QString> values = FileValues(files.At(i), rates);
        if (analysis) {
            // A file the analysis does not hold gets an empty breakdown, so its analysis fields
            // are still filled.
            const auto bands = bandsByPath.find(files.At(i).GetPath());
            values.insert(AnalysisValues(report_fields::kFilePrefix,
                                         bands == bandsByPath.end() ? BandBreakdown() : *bands->second, grid, rates));
        }
        // Only the fields inside this row are filled, so the copy after it stays unfilled for the
        // next file.
        FillMergeFields(*m_word, *row->Fields(), values);
    }
    // With no files the row was never filled: it goes, so that no merge field is left in it.
    if (office::Ref<office::IWordField> unfilled = FindMergeField(fields, report_fields::kFilename)) {
        unfilled->Code()->DeleteCells(office::kDeleteCellsEntireRow);
    }
}
