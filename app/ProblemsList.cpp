/*
 * Shows the problems found during a count as a three-column table and keeps the affected paths in
 * separate sets so they can be summed up. Add appends one row and records its path as a folder, a
 * left-out file or a warned file; Clear empties both rows and sets. SummaryText counts from the
 * sets, so several problems for one path add several rows but count once.
 */
#include "app/ProblemsList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/FileEntry.h"
#include "core/NumberFormat.h"

namespace {

// Paths are bytes; only their display is text.
QString DisplayText(const std::string& text) { return QString::fromStdString(text); }

QStandardItem* ReadOnlyItem(const QString& text, const QString& toolTip) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setToolTip(toolTip);
    return item;
}

QString CountOf(size_t count, const char* one, const char* many) {
    // The strings were marked for translation in the QObject context and are translated here; the
    // plural one gets the count in its %1.
    return count == 1 ? QObject::tr(one) : QObject::tr(many).arg(FormatCount(count));
}

}  // namespace

CProblemsList::CProblemsList(QWidget* parent)
    : QWidget(parent), m_model(0, 3), m_table(new QTableView), m_clear(new QPushButton(tr("Clear"))) {
    setObjectName(QStringLiteral("problemsList"));
    m_model.setHorizontalHeaderLabels({tr("File"), tr("Folder"), tr("Reason")});
    m_table->setModel(&m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_clear->setObjectName(QStringLiteral("clearProblems"));
    m_clear->setEnabled(false);
    connect(m_clear, &QPushButton::clicked, this, &CProblemsList::Clear);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_clear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
}

void CProblemsList::Add(const CountProblem& problem) {
    const QString message = DisplayText(problem.message.text);
    // A reason of several lines is read in one row; the tool tip has the message as shown before.
    const QString reason = DisplayText(problem.reason).trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString file;
    QString folder = DisplayText(problem.path);
    // A folder problem shows the whole path in the Folder column and leaves File empty.
    if (problem.isFolder) {
        m_folders.insert(problem.path);
    } else {
        const CFileEntry entry(problem.path);
        file = DisplayText(entry.GetFileName());
        folder = DisplayText(entry.GetFolder());
        (problem.leftOut ? m_leftOutFiles : m_warnedFiles).insert(problem.path);
    }
    m_model.appendRow({ReadOnlyItem(file, message), ReadOnlyItem(folder, message), ReadOnlyItem(reason, message)});
    m_clear->setEnabled(true);
}

void CProblemsList::Clear() {
    // Rows and all three sets are emptied together, so the next summary covers only what is added
    // afterwards.
    m_model.removeRows(0, m_model.rowCount());
    m_leftOutFiles.clear();
    m_warnedFiles.clear();
    m_folders.clear();
    m_clear->setEnabled(false);
}

QString CProblemsList::SummaryText() const {
    size_t warned = 0;
    // A file both left out and warned counts only as left out: left out {a}, warned {a, b} gives
    // one warned file.
    for (const auto& path : m_warnedFiles) warned += m_leftOutFiles.count(path) == 0 ? 1 : 0;
    return ProblemsSummaryText(m_leftOutFiles.size(), m_folders.size(), warned);
}

// Parts appear only for non-zero counts; one part stands alone, two are joined by " and ", three
// read "A, B and C", and no parts give an empty string.
QString ProblemsSummaryText(size_t leftOutFiles, size_t folders, size_t warnedFiles) {
    QStringList parts;
    if (leftOutFiles > 0)
        parts << CountOf(leftOutFiles, QT_TRANSLATE_NOOP("QObject", "1 file could not be counted"),
                         QT_TRANSLATE_NOOP("QObject", "%1 files could not be counted"));
    if (folders > 0)
        parts << CountOf(folders, QT_TRANSLATE_NOOP("QObject", "1 folder could not be read"),
                         QT_TRANSLATE_NOOP("QObject", "%1 folders could not be read"));
    if (warnedFiles > 0)
        parts << CountOf(warnedFiles, QT_TRANSLATE_NOOP("QObject", "1 file was counted with a warning"),
                         QT_TRANSLATE_NOOP("QObject", "%1 files were counted with warnings"));
    if (parts.isEmpty()) return {};
    const QString last = parts.takeLast();
    // Counts 2, 0 and 1 give "2 files could not be counted and 1 file was counted with a warning;
    // see Problems."
    const QString text = parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QObject::tr(" and ") + last;
    return text + QObject::tr("; see Problems.");
}
