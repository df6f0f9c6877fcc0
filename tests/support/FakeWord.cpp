#include "support/FakeWord.h"

#include <algorithm>

#include "text/TextStatistics.h"

namespace fake {

namespace {

int32_t Statistic(const QString& text, int32_t statistic) {
    const auto statistics = ComputeTextStatistics(text);
    switch (statistic) {
        case 0:
            return static_cast<int32_t>(statistics.words);
        case 3:
            return static_cast<int32_t>(statistics.characters);
        case 5:
            return static_cast<int32_t>(statistics.charactersWithSpaces);
        default:
            throw COleException(scode::kMemberNotFound);
    }
}

Ref<HeadersFooters> ThreeHeadersFooters() {
    auto set = std::make_shared<HeadersFooters>();
    for (int i = 0; i < 3; ++i) set->items.push_back(std::make_shared<HeaderFooter>());
    return set;
}

}  // namespace

void Range::SetText(const QString& value) {
    text = value;
    if (onSetText) onSetText(value);
}

int32_t Range::ComputeStatistics(int32_t statistic) { return Statistic(text, statistic); }

QString OleFormat::ProgID() {
    if (serverMissing) throw COleException(scode::kServerUnavailable);
    return progId;
}

Ref<office::IWordApplication> OleFormat::Application() {
    if (!application) application = std::make_shared<WordApplication>();
    return application;
}

Section::Section() : headers(ThreeHeadersFooters()), footers(ThreeHeadersFooters()) {}

Ref<office::IDocumentProperty> Properties::Item(int32_t index) {
    auto found = m_document.properties.find(index);
    if (found != m_document.properties.end()) return std::make_shared<Property>(found->second);
    const int32_t statistic = index == 15 ? 0 : index == 16 ? 3 : index == 30 ? 5 : -1;
    return std::make_shared<Property>(statistic < 0 ? 0 : Statistic(m_document.content->text, statistic));
}

Document::Document(const QString& body)
    : content(std::make_shared<Range>(body)),
      sections(std::make_shared<fake::Sections>(std::vector<Ref<Section>>{std::make_shared<Section>()})) {}

void Document::Close(std::optional<int32_t> saveChanges, std::optional<int32_t>, std::optional<bool>) {
    closedWith = saveChanges;
    closed = true;
    if (closeError) throw *closeError;
}

void Document::SetAutoHyphenation(bool) {
    if (hyphenationError) throw *hyphenationError;
}

int32_t Documents::Count() {
    return static_cast<int32_t>(std::count_if(open.begin(), open.end(), [](const auto& d) { return !d->closed; }));
}

Ref<office::IWordDocument> Documents::Open(const office::WordOpenArguments& arguments) {
    openCalls.push_back(arguments);
    auto found = files.find(arguments.fileName);
    if (found == files.end()) throw CDispatchException(scode::kDispatchException, "Fake", "No such document");
    open.push_back(found->second);
    return found->second;
}

Ref<office::IWordDocument> Documents::Add() {
    auto document = std::make_shared<Document>();
    document->content->onSetText = [this](const QString& text) { chunks.push_back(text); };
    open.push_back(document);
    return document;
}

bool WordApplication::Visible() {
    if (gone) throw COleException(scode::kServerGone);
    return visible;
}

void WordApplication::Quit(std::optional<int16_t> saveChanges, std::optional<int16_t> originalFormat,
                           std::optional<bool> routeDocument) {
    quitCalls.emplace_back(saveChanges, originalFormat, routeDocument);
}

Ref<Shape> TextBox(const QString& text) {
    auto shape = std::make_shared<Shape>();
    shape->type = 17;
    shape->frame->range = std::make_shared<Range>(text);
    return shape;
}

Ref<Shape> Group(std::vector<Ref<Shape>> items) {
    auto shape = std::make_shared<Shape>();
    shape->type = 6;
    shape->groupItems->items = std::move(items);
    return shape;
}

Ref<Shape> OleShape(int32_t type, const QString& progId, DispatchPtr object) {
    auto shape = std::make_shared<Shape>();
    shape->type = type;
    shape->oleFormat->progId = progId;
    shape->oleFormat->object = std::move(object);
    return shape;
}

}  // namespace fake
