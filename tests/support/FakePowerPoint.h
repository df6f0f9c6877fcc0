#pragma once
// A fake presentation application built in code, for driving the presentation counter.
#include <map>
#include <string>
#include <vector>

#include "support/FakeWord.h"

namespace fake {

class PptShape;
using PptShapes = List<office::IPptShapes, office::IPptShape, PptShape>;

class PptTextRange : public office::IPptTextRange {
public:
    explicit PptTextRange(QString t) : text(std::move(t)) {}
    QString Text() override { return text; }
    QString text;
};

class PptTextFrame : public office::IPptTextFrame {
public:
    int32_t HasText() override { return range->text.isEmpty() ? 0 : -1; }
    Ref<office::IPptTextRange> TextRange() override { return range; }
    Ref<PptTextRange> range = std::make_shared<PptTextRange>(QString());
};

class PptOleFormat : public office::IPptOleFormat {
public:
    QString ProgID() override { return progId; }
    DispatchPtr Object() override { return object; }
    QString progId;
    DispatchPtr object;
};

class PptCell : public office::IPptCell {
public:
    explicit PptCell(Ref<PptShape> s) : shape(std::move(s)) {}
    Ref<office::IPptShape> Shape() override;
    Ref<PptShape> shape;
};
using PptCells = List<office::IPptCells, office::IPptCell, PptCell>;

class PptRow : public office::IPptRow {
public:
    Ref<office::IPptCells> Cells() override { return cells; }
    Ref<PptCells> cells = std::make_shared<PptCells>();
};
using PptRows = List<office::IPptRows, office::IPptRow, PptRow>;

class PptTable : public office::IPptTable {
public:
    Ref<office::IPptRows> Rows() override { return rows; }
    Ref<PptRows> rows = std::make_shared<PptRows>();
};

class PptShape : public office::IPptShape {
public:
    int32_t Type() override { return type; }
    Ref<office::IPptShapes> GroupItems() override { return groupItems; }
    int32_t HasTable() override { return type == 19 ? -1 : 0; }
    Ref<office::IPptTable> Table() override { return table; }
    int32_t HasTextFrame() override { return hasTextFrame ? -1 : 0; }
    QString Name() override { return name; }
    void SetName(const QString& value) override { name = value; }
    Ref<office::IPptTextFrame> TextFrame() override { return frame; }
    Ref<office::IPptOleFormat> OLEFormat() override { return oleFormat; }

    int32_t type = 1;
    bool hasTextFrame = false;
    QString name;
    Ref<PptShapes> groupItems = std::make_shared<PptShapes>();
    Ref<PptTable> table = std::make_shared<PptTable>();
    Ref<PptTextFrame> frame = std::make_shared<PptTextFrame>();
    Ref<PptOleFormat> oleFormat = std::make_shared<PptOleFormat>();
};

class NotesPage : public office::IPptNotesPage {
public:
    Ref<office::IPptShapes> Shapes() override { return shapes; }
    Ref<PptShapes> shapes = std::make_shared<PptShapes>();
};

class Slide : public office::IPptSlide {
public:
    Ref<office::IPptNotesPage> NotesPage() override { return notes; }
    Ref<office::IPptShapes> Shapes() override { return shapes; }
    Ref<fake::NotesPage> notes = std::make_shared<fake::NotesPage>();
    Ref<PptShapes> shapes = std::make_shared<PptShapes>();
};
using Slides = List<office::IPptSlides, office::IPptSlide, Slide>;

class Presentation : public office::IPptPresentation {
public:
    Ref<office::IPptSlides> Slides() override { return slides; }
    void Close() override { closed = true; }
    Ref<Slide> AddSlide();
    Ref<fake::Slides> slides = std::make_shared<fake::Slides>();
    bool closed = false;
};

class Presentations : public office::IPptPresentations {
public:
    Ref<office::IPptPresentation> Open(const std::string& fileName, int32_t readOnly, int32_t untitled,
                                       int32_t withWindow) override;
    std::map<std::string, Ref<Presentation>> files;
    std::vector<std::vector<int32_t>> openFlags;  // ReadOnly, Untitled, WithWindow per call
};

class PptApplication : public office::IPptApplication {
public:
    int32_t Visible() override { return 0; }
    QString Version() override { return version; }
    Ref<office::IPptPresentations> Presentations() override { return presentations; }
    QString version = QStringLiteral("12.0");
    Ref<fake::Presentations> presentations = std::make_shared<fake::Presentations>();
};

// Shapes for tests.
Ref<PptShape> PptTextShape(const QString& text, const QString& name = QStringLiteral("Text"));
Ref<PptShape> PptTableShape(const std::vector<std::vector<QString>>& rows);

}  // namespace fake
