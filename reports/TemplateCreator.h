#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "office/OfficeObjectModel.h"
#include "reports/ReportTemplates.h"

// What the New Template wizard asks.
enum class ReportBasis { Words = 0, Characters = 1, Lines = 2 };
struct NewTemplateOptions {
    QString name;
    bool includeCosts = false;
    bool includeCounts = false;
    ReportBasis basis = ReportBasis::Words;
};

// Gives each merge field whose name the map holds the code " MERGEFIELD <new> \* MERGEFORMAT ".
void RenameMergeFields(office::IWordMailMergeFields& fields, const QHash<QString, QString>& renames);
// Deletes the merge fields with these names (exact case).
void DeleteMergeFields(office::IWordMailMergeFields& fields, const QStringList& names);

// Makes a template from the default one: copies it under the new name, then renames the five
// placeholder fields for the basis or deletes them as the options say, updates the fields and
// saves, through the word processor's automation.
class CTemplateCreator {
public:
    CTemplateCreator(const CReportTemplates& folder, office::Ref<office::IWordApplication> word,
                     QString basisPath = CReportTemplates::DefaultTemplatePath());

    // Nothing on success (the template is at folder.PathOf(options.name)), else the message to
    // show. Automation failures propagate as COleException / CDispatchException.
    std::optional<QString> Create(const NewTemplateOptions& options) const;

private:
    const CReportTemplates& m_folder;
    office::Ref<office::IWordApplication> m_word;
    QString m_basisPath;
};
