#pragma once
#include <QStandardItemModel>
#include <QWidget>
#include <set>
#include <string>

#include "core/UserInterface.h"

class QPushButton;
class QTableView;

// The files and folders the last count left out, one row per message (file, folder, reason)
// in walk order, so that a folder of unreadable files is read at leisure instead of in one
// message box after another.
class CProblemsList : public QWidget {
    Q_OBJECT
public:
    enum Column { kFileColumn, kFolderColumn, kReasonColumn };

    explicit CProblemsList(QWidget* parent = nullptr);

    void Add(const CountProblem& problem);
    void Clear();

    const QStandardItemModel& Model() const { return m_model; }
    // The summary of the rows; empty when there are none.
    QString SummaryText() const;

private:
    QStandardItemModel m_model;
    QTableView* m_table;
    QPushButton* m_clear;
    std::set<std::string> m_leftOutFiles;
    std::set<std::string> m_warnedFiles;  // counted, with a warning
    std::set<std::string> m_folders;
};

// The summary of a count's problems; empty when there were none.
QString ProblemsSummaryText(size_t leftOutFiles, size_t folders, size_t warnedFiles);
