#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

// A pull reader for the XML parts of office packages, several times faster than
// QXmlStreamReader on the long runs of small elements that these parts are made of. It
// mirrors the part of QXmlStreamReader's interface that the engine's readers use, with the
// same names and meanings, so a reader reads like Qt code.
//
// It reads UTF-8 in place and converts to UTF-16 only what is asked for: element names, the
// attributes of an element whose attributes() are read, and text. Documents in UTF-16 or a
// declared 8-bit encoding are converted to UTF-8 first.
//
// Well-formedness is checked as far as a reader of these parts needs: tags nest and match,
// names are names, references are the five predefined entities or valid character
// references, prefixes are declared, one root element, no markup in attribute values, no
// control characters. No entity is ever expanded beyond those five: a document type
// declaration with declarations of its own is refused (Open Packaging Conventions forbid them
// all), one that only names an external definition is passed over without fetching it.
namespace engine::xml {

class XmlAttribute {
public:
    QStringView qualifiedName() const { return m_qualifiedName; }
    QStringView name() const { return m_name; }  // the local name
    QStringView namespaceUri() const { return m_namespaceUri; }
    QStringView value() const { return m_value; }

private:
    friend class XmlStreamReader;
    QStringView m_qualifiedName;
    QStringView m_name;
    QStringView m_namespaceUri;
    QStringView m_value;
};

// The attributes of the current start element, without namespace declarations. The views
// stay valid until the reader moves on.
class XmlAttributes {
public:
    using const_iterator = std::vector<XmlAttribute>::const_iterator;
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    qsizetype size() const { return static_cast<qsizetype>(m_items.size()); }
    // The value of the attribute with this namespace and local name; empty when absent.
    QStringView value(QStringView namespaceUri, QStringView name) const;

private:
    friend class XmlStreamReader;
    std::vector<XmlAttribute> m_items;
};

class XmlStreamReader {
public:
    enum TokenType { NoToken, Invalid, StartElement, EndElement, Characters, EndDocument };

    XmlStreamReader() = default;
    explicit XmlStreamReader(QByteArray document) { setData(std::move(document)); }
    // The whole document, given once before reading.
    void setData(QByteArray document);
    // Lets a prefix that no declaration binds stand for no namespace instead of making the
    // document not well-formed, for parts that old writers left without their declarations.
    void setUndeclaredPrefixesAllowed(bool allowed) { m_undeclaredPrefixesAllowed = allowed; }

    TokenType readNext();
    TokenType tokenType() const { return m_token; }
    bool atEnd() const { return m_token == EndDocument || m_token == Invalid; }
    bool hasError() const { return m_token == Invalid; }
    bool isStartElement() const { return m_token == StartElement; }
    bool isEndElement() const { return m_token == EndElement; }
    bool isCharacters() const { return m_token == Characters; }

    // Start and end elements: the local name and the namespace.
    QStringView name() const { return m_name; }
    QStringView namespaceUri() const { return m_namespaceUri ? QStringView(*m_namespaceUri) : QStringView(); }
    // Start elements.
    const XmlAttributes& attributes() const;
    // The namespace a prefix stands for at the current start element (its own declarations
    // included); empty when the prefix is not declared. An empty prefix gives the default.
    QStringView namespaceForPrefix(QStringView prefix) const;
    // Characters: the text, entities and line ends resolved.
    QStringView text() const;

    // From a start element: reads to its end element.
    void skipCurrentElement();
    // From a start element: reads to its end element and returns the text directly inside it;
    // the text of child elements is left out.
    QString readElementText();
    // The same into text, which it replaces, keeping text's capacity for the next element.
    void readElementText(QString& text);

private:
    struct OpenElement {
        const char* qualifiedName;
        int qualifiedNameLength;
        int localNameStart;
        size_t declarationsBefore;
        const QString* namespaceUri;
    };
    struct Declaration {
        const char* prefix;
        int prefixLength;
        QString uri;
        const Declaration* shadowed = nullptr;  // the same prefix's binding outside this one
    };
    struct RawAttribute {
        const char* name;
        int nameLength;
        int localNameStart;
        const char* value;
        int valueLength;
        const QString* namespaceUri;
    };

    TokenType Fail();
    TokenType ReadMarkup();
    TokenType ReadStartTag();
    TokenType ReadEndTag();
    TokenType ReadText();
    TokenType TextToken(const char* begin, const char* end, bool cdata);
    bool ReadAttribute();
    bool ResolveStartTag();
    bool SkipComment();
    bool SkipProcessingInstruction();
    bool SkipDocumentType();
    TokenType ReadCData();
    void PopElement();
    void Declare(Declaration declaration);
    void SetName(const char* name, int length);
    const QString* Resolve(const char* prefix, int length) const;
    bool ConvertToUtf8();

    QByteArray m_document;
    const char* m_position = nullptr;
    const char* m_end = nullptr;
    TokenType m_token = NoToken;
    bool m_rootSeen = false;
    bool m_undeclaredPrefixesAllowed = false;
    bool m_emptyElementOpen = false;  // the start tag just read closes itself
    bool m_popPending = false;        // the end element just read is still on the stack

    std::vector<OpenElement> m_elements;
    std::deque<Declaration> m_declarations;  // a deque: pointers to its uris stay valid as it grows
    // The innermost declaration of each prefix in scope, so that a lookup costs the same with
    // a hundred thousand declarations as with ten; the keys point into m_document.
    std::unordered_map<std::string_view, const Declaration*> m_bindings;
    mutable const char* m_cachedPrefix = nullptr;  // the last prefix resolved, and to what
    mutable int m_cachedPrefixLength = -1;
    mutable const QString* m_cachedUri = nullptr;

    QString m_name;
    const QString* m_namespaceUri = nullptr;
    std::vector<RawAttribute> m_rawAttributes;
    mutable bool m_attributesDecoded = false;
    mutable QString m_attributeText;
    mutable XmlAttributes m_attributes;

    const char* m_textBegin = nullptr;
    const char* m_textEnd = nullptr;
    bool m_textIsCData = false;
    mutable bool m_textDecoded = false;
    mutable QString m_text;
};

}  // namespace engine::xml
