/*
 * Builds the status bar's widgets and switches them between idle, a spinner message and a running
 * count. The constructor puts a stretching "Ready" label on the left. On the right it adds, as
 * permanent widgets and in this order, the hidden progress label, the hidden stop button and the
 * totals pane. ShowCountProgress and EndCountProgress show and hide the progress label and stop
 * button together. ShowProcessing remembers its text so that ClearProcessing can tell its own
 * message from one that has since replaced it.
 */
#include "app/FrameStatusBar.h"

#include <QLabel>
#include <QToolButton>

#include "core/NumberFormat.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"

// Each count goes through FormatCount for the user's number format and then into std::string,
// because FormatString takes the three counts as strings.
QString FormatTotals(const FileListTotals& totals) {
    const auto count = [](uint64_t value) { return FormatCount(value).toStdString(); };
    // The translated texts take the file count as "%d"; a list's rows are numbered by int.
    return QString::fromStdString(FormatString(IDS_STATUS_TOTALS, count(totals.words), count(totals.characters),
                                               count(totals.standardLines), static_cast<int>(totals.files)));
}

CFrameStatusBar::CFrameStatusBar(bool showTotals, QWidget* parent)
    : QStatusBar(parent), m_totals(new QLabel(QStringLiteral(" "), this)), m_showTotals(showTotals) {
    auto* idle = new QLabel(tr("Ready"), this);
    addWidget(idle, 1);
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("countProgress"));
    m_progress->setVisible(false);
    addPermanentWidget(m_progress);
    m_stopButton = new QToolButton(this);
    m_stopButton->setObjectName(QStringLiteral("stopCount"));
    m_stopButton->setVisible(false);
    addPermanentWidget(m_stopButton);
    m_totals->setObjectName(QStringLiteral("totalsPane"));
    addPermanentWidget(m_totals);
    // The quote-service edition shows no counts: its pane keeps its single blank.
    m_totals->setVisible(showTotals);
}

void CFrameStatusBar::SetTotals(const FileListTotals& totals) {
    // With totals hidden the label is never written, so TotalsText keeps returning the single
    // blank the label was created with.
    if (m_showTotals) m_totals->setText(FormatTotals(totals));
}

QString CFrameStatusBar::TotalsText() const { return m_totals->text(); }

void CFrameStatusBar::ShowProcessing(const QString& text) {
    m_processingText = text;
    showMessage(text);
}

void CFrameStatusBar::ShowCountProgress(const QString& text, QAction* stop) {
    m_progress->setText(text);
    m_progress->setVisible(true);
    if (m_stopButton->defaultAction() != stop) m_stopButton->setDefaultAction(stop);
    m_stopButton->setVisible(true);
}

void CFrameStatusBar::EndCountProgress(const QString& outcome) {
    m_progress->setVisible(false);
    m_stopButton->setVisible(false);
    // An empty outcome leaves whatever message is showing in place.
    if (!outcome.isEmpty()) showMessage(outcome);
}

void CFrameStatusBar::ClearProcessing() {
    // Leaves a menu prompt that replaced the spinner alone.
    if (!m_processingText.isEmpty() && currentMessage() == m_processingText) clearMessage();
    m_processingText.clear();
}
