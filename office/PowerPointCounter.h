#pragma once
#include <QString>

#include "core/Counter.h"
#include "office/OfficeObjectModel.h"

class COfficeInstances;

// Presentations: the text of every notes page and slide (groups and table cells included)
// is gathered and counted in the word processor; embedded documents and spreadsheets on the
// slides go into the object counts.
class CPowerPointCounter : public CCounter {
public:
    explicit CPowerPointCounter(COfficeInstances& instances) : m_instances(instances) {}
    CPowerPointCounter(CFileEntry* entry, COfficeInstances& instances) : CCounter(entry), m_instances(instances) {}

    CCounter* CreateForEntry(CFileEntry& entry) const override {
        return Attach<CPowerPointCounter>(entry, m_instances);
    }
    bool Accepts(const CFileEntry& entry) override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    // Appends one shape's text, recursing into groups and tables, and marks the shape with
    // the visit stamp so that its text is never taken twice.
    void CollectShapeText(office::IPptShape& shape, QString& text);

    // "LX hh mm ss" of the last Count; empty before the first.
    const QString& VisitStamp() const { return m_visitStamp; }
    void SetVisitStamp(const QString& stamp) { m_visitStamp = stamp; }
    static QString MakeVisitStamp();

    static constexpr int32_t kTrue = -1;

protected:
    void CountFile() override;

private:
    void CountSlideShape(office::IPptShape& shape, QString& text, CCounts& objects);
    void CollectGroupText(office::IPptShape& group, QString& text);
    void CollectTableText(office::IPptShape& table, QString& text);
    void CollectFrameText(office::IPptShape& shape, QString& text);
    bool AlreadyVisited(const QString& name) const;

    QString m_visitStamp;
    COfficeInstances& m_instances;
};
