#pragma once
#include <QString>

#include "analysis/AnalysisBands.h"
#include "analysis/PriceGrid.h"
#include "document/LexitallyDoc.h"
#include "office/OfficeObjectModel.h"
#include "reports/ReportPrompts.h"

// Makes a report: a new document from a report template with its merge fields replaced by
// the customer's address, the rates, the totals, the repetition analysis and one table row
// per listed file. The caller saves the document it returns.
class CReportGenerator {
public:
    CReportGenerator(office::Ref<office::IWordApplication> word, IReportPrompts& prompts);

    // Automation failures (a missing or damaged template) propagate as COleException or
    // CDispatchException.
    // analysis fills the analysis fields: the bands of the same count as files (files it
    // does not hold have none); without it they are left as they are.
    office::Ref<office::IWordDocument> Generate(const QString& templatePath, const CLexitallyDoc& files,
                                                const JobAnalysis* analysis = nullptr);
    // Whether the template shows an analysis field, so that the caller collects the text of
    // its count only for such a report.
    bool UsesAnalysis(const QString& templatePath);

private:
    // The customer's properties when the template shows an address and one was chosen.
    ContactProperties FillAddress(office::IWordFields& fields);
    // The stored rates, after asking for each that is 0 where the template shows it, with the
    // customer's own rates for this report.
    Rates RatesOfRun(office::IWordFields& fields, const FileListTotals& totals, const ContactProperties& customer);
    void FillFileRows(office::IWordFields& fields, const CFileEntryList& files, const Rates& rates,
                      const JobAnalysis* analysis);

    office::Ref<office::IWordApplication> m_word;
    IReportPrompts& m_prompts;
};
