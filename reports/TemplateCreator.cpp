/*
 * Turns a copy of the default template into a new report template through the word processor's
 * automation. Plan sorts each placeholder field either into a rename to its field for the chosen
 * basis or into a deletion. RenameMergeFields and then DeleteMergeFields apply these to the opened
 * copy, matching fields by the MergeFieldName of their code text. After that the fields are
 * updated, the document is saved and it is closed.
 */
#include "reports/TemplateCreator.h"

#include "text/MergeFieldName.h"

namespace {

// The placeholder fields of the default template and, per basis (words, characters, lines),
// the field each one becomes.
struct Placeholder {
    const char* name;
    const char* perBasis[3];
};
const Placeholder kRate = {"RateInstalled", {"WordRate", "CharacterRate", "LineRate"}};
const Placeholder kFileCost = {"FileCostInstalled", {"FileWordCost", "FileCharacterCost", "FileLineCost"}};
const Placeholder kTotalCost = {"TotalCostInstalled", {"TotalWordCost", "TotalCharacterCost", "TotalLineCost"}};
const Placeholder kFileCount = {"FileCountInstalled", {"FileWordCount", "FileCharacterCount", "FileLineCount"}};
const Placeholder kTotalCount = {"TotalCountInstalled", {"TotalWordCount", "TotalCharacterCount", "TotalLineCount"}};

// Renames the placeholders when included, else puts them on the list of fields to delete.
void Plan(std::initializer_list<Placeholder> placeholders, bool include, ReportBasis basis,
          QHash<QString, QString>& renames, QStringList& deletions) {
    for (const Placeholder& placeholder : placeholders) {
        const QString name = QString::fromLatin1(placeholder.name);
        if (include) {
            // For example basis Characters (1) turns "FileCostInstalled" into "FileCharacterCost".
            renames.insert(name, QString::fromLatin1(placeholder.perBasis[static_cast<int>(basis)]));
        } else {
            deletions.append(name);
        }
    }
}

}  // namespace

void RenameMergeFields(office::IWordMailMergeFields& fields, const QHash<QString, QString>& renames) {
    // Merge fields are counted from 1. Renaming removes nothing, so walking forward visits every
    // field once.
    for (int32_t index = 1; index <= fields.Count(); ++index) {
        const office::Ref<office::IWordRange> code = fields.Item(index)->Code();
        const auto renamed = renames.constFind(MergeFieldName(code->Text()));
        // The whole code is replaced, so any switch in the old code other than the one written
        // here is dropped.
        if (renamed != renames.cend()) code->SetText(QStringLiteral(" MERGEFIELD %1 \\* MERGEFORMAT ").arg(*renamed));
    }
}

void DeleteMergeFields(office::IWordMailMergeFields& fields, const QStringList& names) {
    // From the last one, so that deleting keeps the positions still to visit.
    for (int32_t index = fields.Count(); index >= 1; --index) {
        const office::Ref<office::IWordMailMergeField> field = fields.Item(index);
        if (names.contains(MergeFieldName(field->Code()->Text()), Qt::CaseSensitive)) field->Delete();
    }
}

CTemplateCreator::CTemplateCreator(const CReportTemplates& folder, office::Ref<office::IWordApplication> word,
                                   QString basisPath)
    : m_folder(folder), m_word(std::move(word)), m_basisPath(std::move(basisPath)) {}

std::optional<QString> CTemplateCreator::Create(const NewTemplateOptions& options) const {
    // A name the folder refuses, or one already taken, returns its message before the word
    // processor is touched.
    if (auto problem = m_folder.Create(options.name, m_basisPath)) return problem;
    // From here on the copy stays whatever happens: it is a valid copy of the default.
    office::WordOpenArguments arguments;
    arguments.fileName = m_folder.PathOf(options.name).toStdString();
    arguments.readOnly = false;
    const office::Ref<office::IWordDocument> document = m_word->Documents()->Open(arguments);

    QHash<QString, QString> renames;
    QStringList deletions;
    // The rate placeholder is always renamed. Example: includeCosts false, includeCounts true and
    // basis Lines give renames RateInstalled→LineRate, FileCountInstalled→FileLineCount and
    // TotalCountInstalled→TotalLineCount, and the deletions FileCostInstalled and
    // TotalCostInstalled.
    Plan({kRate}, true, options.basis, renames, deletions);
    Plan({kFileCost, kTotalCost}, options.includeCosts, options.basis, renames, deletions);
    Plan({kFileCount, kTotalCount}, options.includeCounts, options.basis, renames, deletions);

    RenameMergeFields(*document->MailMergeFields(), renames);
    DeleteMergeFields(*document->MailMergeFields(), deletions);
    // Refreshes the field results, so the saved template shows the new field codes' results.
    document->Fields()->Update();
    document->Save();
    document->Close(0, std::nullopt, std::nullopt);
    return std::nullopt;
}
