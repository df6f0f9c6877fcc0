#pragma once
// A fake word processor built in code, for driving the word counter through any object tree.
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "office/OfficeObjectModel.h"

namespace fake {

using office::Ref;

// A collection whose items a test lists; Item is 1-based.
template <typename Interface, typename ItemInterface, typename Element>
class List : public Interface {
public:
    List() = default;
    explicit List(std::vector<Ref<Element>> list) : items(std::move(list)) {}
    int32_t Count() override { return static_cast<int32_t>(items.size()); }
    Ref<ItemInterface> Item(int32_t index) override { return items.at(static_cast<size_t>(index) - 1); }
    std::vector<Ref<Element>> items;
};

class Range : public office::IWordRange {
public:
    explicit Range(QString content = QString()) : text(std::move(content)) {}
    void SetText(const QString& value) override;
    // Words, characters and characters with spaces by our statistics.
    int32_t ComputeStatistics(int32_t statistic) override;

    QString text;
    std::function<void(const QString&)> onSetText;
};

class TextFrame : public office::IWordTextFrame {
public:
    explicit TextFrame(Ref<Range> content = nullptr) : range(std::move(content)) {}
    int32_t HasText() override { return range && !range->text.isEmpty() ? 1 : 0; }
    Ref<office::IWordRange> TextRange() override { return range; }
    Ref<Range> range;
};

class Window : public office::IWordWindow {
public:
    void SetVisible(bool) override { ++hidden; }
    int hidden = 0;
};

class OleFormat : public office::IWordOleFormat {
public:
    QString ProgID() override;                             // COleException when serverMissing
    Ref<office::IWordApplication> Application() override;  // a fake word processor unless set
    void Activate() override { ++activations; }
    DispatchPtr Object() override { return object; }

    QString progId;
    bool serverMissing = false;
    DispatchPtr object;
    Ref<office::IWordApplication> application;
    int activations = 0;
};

class Shape;
using Shapes = List<office::IWordShapes, office::IWordShape, Shape>;

class Shape : public office::IWordShape {
public:
    int32_t Type() override { return type; }
    Ref<office::IWordShapes> GroupItems() override { return groupItems; }
    Ref<office::IWordOleFormat> OLEFormat() override { return oleFormat; }
    Ref<office::IWordTextFrame> TextFrame() override { return frame; }

    int32_t type = 1;
    Ref<Shapes> groupItems = std::make_shared<Shapes>();
    Ref<OleFormat> oleFormat = std::make_shared<OleFormat>();
    Ref<fake::TextFrame> frame = std::make_shared<fake::TextFrame>();
};

class InlineShape : public office::IWordInlineShape {
public:
    int32_t Type() override { return type; }
    Ref<office::IWordOleFormat> OLEFormat() override { return oleFormat; }
    int32_t type = 3;
    Ref<OleFormat> oleFormat = std::make_shared<OleFormat>();
};
using InlineShapes = List<office::IWordInlineShapes, office::IWordInlineShape, InlineShape>;

class HeaderFooter : public office::IWordHeaderFooter {
public:
    bool Exists() override { return exists; }
    bool LinkToPrevious() override { return linkToPrevious; }
    Ref<office::IWordRange> Range() override { return range; }
    Ref<office::IWordShapes> Shapes() override { return shapes; }

    bool exists = false;
    bool linkToPrevious = false;
    Ref<fake::Range> range = std::make_shared<fake::Range>();
    Ref<fake::Shapes> shapes = std::make_shared<fake::Shapes>();
};
using HeadersFooters = List<office::IWordHeadersFooters, office::IWordHeaderFooter, HeaderFooter>;

class Section : public office::IWordSection {
public:
    Section();
    Ref<office::IWordHeadersFooters> Headers() override { return headers; }
    Ref<office::IWordHeadersFooters> Footers() override { return footers; }
    Ref<HeadersFooters> headers;  // three, none existing
    Ref<HeadersFooters> footers;
};
using Sections = List<office::IWordSections, office::IWordSection, Section>;

class Note : public office::IWordNote {
public:
    explicit Note(const QString& text) : range(std::make_shared<fake::Range>(text)) {}
    Ref<office::IWordRange> Range() override { return range; }
    Ref<fake::Range> range;
};
using Notes = List<office::IWordNotes, office::IWordNote, Note>;

class Property : public office::IDocumentProperty {
public:
    explicit Property(int32_t v) : value(v) {}
    int32_t Value() override { return value; }
    int32_t value;
};

class Document;

class Properties : public office::IDocumentProperties {
public:
    explicit Properties(Document& document) : m_document(document) {}
    Ref<office::IDocumentProperty> Item(int32_t index) override;

private:
    Document& m_document;
};

// A document whose properties 15, 16 and 30 are the statistics of its content text unless
// a test sets them; the others are 0 unless set.
class Document : public office::IWordDocument {
public:
    explicit Document(const QString& body = QString());
    void Close(std::optional<int32_t> saveChanges, std::optional<int32_t>, std::optional<bool>) override;
    void SetAutoHyphenation(bool) override;
    Ref<office::IDocumentProperties> BuiltInDocumentProperties() override {
        return std::make_shared<Properties>(*this);
    }
    Ref<office::IWordRange> Content() override { return content; }
    Ref<office::IWordShapes> Shapes() override { return shapes; }
    Ref<office::IWordInlineShapes> InlineShapes() override { return inlineShapes; }
    Ref<office::IWordSections> Sections() override { return sections; }
    Ref<office::IWordNotes> Footnotes() override { return footnotes; }
    Ref<office::IWordNotes> Endnotes() override { return endnotes; }

    Ref<Range> content;
    Ref<fake::Shapes> shapes = std::make_shared<fake::Shapes>();
    Ref<fake::InlineShapes> inlineShapes = std::make_shared<fake::InlineShapes>();
    Ref<fake::Sections> sections;  // one section
    Ref<Notes> footnotes = std::make_shared<Notes>();
    Ref<Notes> endnotes = std::make_shared<Notes>();
    std::map<int32_t, int32_t> properties;
    std::optional<CDispatchException> hyphenationError;
    std::optional<CDispatchException> closeError;
    std::optional<int32_t> closedWith;  // SaveChanges of the Close call
    bool closed = false;
};

class Documents : public office::IWordDocuments {
public:
    int32_t Count() override;
    // The document registered for the file name; a dispatch error for any other.
    Ref<office::IWordDocument> Open(const office::WordOpenArguments& arguments) override;
    // A new document whose content text is recorded in chunks each time it is set.
    Ref<office::IWordDocument> Add() override;

    std::map<std::string, Ref<Document>> files;
    std::vector<Ref<Document>> open;
    std::vector<QString> chunks;
    std::vector<office::WordOpenArguments> openCalls;
};

class FileConverter : public office::IWordFileConverter {
public:
    FileConverter(QString p, QString e) : path(std::move(p)), extensions(std::move(e)) {}
    QString Path() override { return path; }
    QString Extensions() override { return extensions; }
    QString path;
    QString extensions;
};
using FileConverters = List<office::IWordFileConverters, office::IWordFileConverter, FileConverter>;

class WordApplication : public office::IWordApplication {
public:
    bool Visible() override;  // COleException once the server has "gone away"
    void SetVisible(bool visible) override { this->visible = visible; }
    QString Version() override { return version; }
    bool UserControl() override { return userControl; }
    Ref<office::IWordDocuments> Documents() override { return documents; }
    Ref<office::IWordFileConverters> FileConverters() override { return converters; }
    Ref<office::IWordWindow> ActiveWindow() override { return window; }
    void Quit(std::optional<int16_t> saveChanges, std::optional<int16_t> originalFormat,
              std::optional<bool> routeDocument) override;
    void Activate() override {}

    QString version = QStringLiteral("14.0");
    bool visible = true;
    bool userControl = false;
    bool gone = false;
    Ref<fake::Documents> documents = std::make_shared<fake::Documents>();
    Ref<fake::FileConverters> converters = std::make_shared<fake::FileConverters>();
    Ref<Window> window = std::make_shared<Window>();
    std::vector<std::tuple<std::optional<int16_t>, std::optional<int16_t>, std::optional<bool>>> quitCalls;
};

// Shapes for tests.
Ref<Shape> TextBox(const QString& text);
Ref<Shape> Group(std::vector<Ref<Shape>> items);
Ref<Shape> OleShape(int32_t type, const QString& progId, DispatchPtr object = nullptr);

}  // namespace fake
