#pragma once
#include <QTreeWidget>

// The quote-service edition's list of reference files, below the file list. Reference files
// travel with a quote, which this program does not make yet, so the list stays empty and
// refuses drops rather than adding them to the counted list above.
class CReferenceView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CReferenceView(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
};
