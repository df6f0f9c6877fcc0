#include "engine/xml/XmlStreamReader.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <optional>
#include <cstring>
#include <string_view>

#include "text/AsciiScan.h"

namespace engine::xml {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

const QString& NoNamespace() {
    static const QString none;
    return none;
}

const QString& XmlNamespace() {
    static const QString xml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    return xml;
}

// What a byte of character data or of an attribute value asks of the scanner.
enum ByteClass : quint8 { kPlain, kMarkup, kReference, kForbidden };

constexpr std::array<quint8, 256> MakeByteClasses() {
    std::array<quint8, 256> classes{};
    for (int byte = 0; byte < 0x20; ++byte) {
        classes[byte] = kForbidden;
    }
    classes['\t'] = classes['\n'] = classes['\r'] = kPlain;
    classes['<'] = kMarkup;
    classes['&'] = kReference;
    return classes;
}
constexpr std::array<quint8, 256> kByteClasses = MakeByteClasses();

constexpr std::array<bool, 256> MakeNameCharacters(bool start) {
    std::array<bool, 256> characters{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        const bool more = !start && ((byte >= '0' && byte <= '9') || byte == '-' || byte == '.');
        characters[byte] = letter || more || byte == '_' || byte == ':' || byte >= 0x80;
    }
    return characters;
}
constexpr std::array<bool, 256> kNameStartCharacters = MakeNameCharacters(true);
constexpr std::array<bool, 256> kNameCharacters = MakeNameCharacters(false);

bool IsSpace(char byte) { return byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r'; }

quint8 ClassOf(char byte) { return kByteClasses[static_cast<unsigned char>(byte)]; }

bool IsValidXmlCharacter(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

char16_t* WriteCodePoint(char32_t code, char16_t* out) {
    if (code >= 0x10000) {
        code -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (code >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        *out++ = static_cast<char16_t>(code);
    }
    return out;
}

// Converts the UTF-8 sequence at in (not ASCII) to UTF-16 and moves both past it; a malformed
// byte becomes U+FFFD.
void DecodeUtf8Sequence(const char*& in, const char* end, char16_t*& out) {
    const auto lead = static_cast<unsigned char>(*in);
    int trailing = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        trailing = 1, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        trailing = 2, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        trailing = 3, code = lead & 0x07, smallest = 0x10000;
    }
    bool valid = trailing > 0 && end - in > trailing;
    for (int index = 1; valid && index <= trailing; ++index) {
        const auto byte = static_cast<unsigned char>(in[index]);
        valid = (byte & 0xC0) == 0x80;
        code = (code << 6) | (byte & 0x3F);
    }
    valid = valid && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
        *out++ = kReplacementCharacter;
        ++in;
        return;
    }
    out = WriteCodePoint(code, out);
    in += trailing + 1;
}

// Converts UTF-8 to UTF-16; each malformed byte becomes U+FFFD. Never writes more units than
// it reads bytes.
char16_t* DecodeUtf8(const char* in, const char* end, char16_t* out) {
    while (in < end) {
        in = ascii_scan::CopyAsciiRun(in, end, out, 0);
        if (in == end) {
            break;
        }
        if (static_cast<unsigned char>(*in) < 0x80) {
            *out++ = static_cast<unsigned char>(*in++);
        } else {
            DecodeUtf8Sequence(in, end, out);
        }
    }
    return out;
}

// Reads the reference at in ('&'); on success moves in past its ';'.
bool ReadReference(const char*& in, const char* end, char32_t& code) {
    const char* semicolon =
        static_cast<const char*>(std::memchr(in, ';', static_cast<size_t>(std::min<ptrdiff_t>(end - in, 12))));
    if (!semicolon) {
        return false;
    }
    const std::string_view name(in + 1, static_cast<size_t>(semicolon - in - 1));
    if (name == "lt") {
        code = '<';
    } else if (name == "gt") {
        code = '>';
    } else if (name == "amp") {
        code = '&';
    } else if (name == "quot") {
        code = '"';
    } else if (name == "apos") {
        code = '\'';
    } else if (name.size() >= 2 && name[0] == '#') {
        const bool hexadecimal = name[1] == 'x';
        const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
        if (digits.empty()) {
            return false;
        }
        code = 0;
        for (const char digit : digits) {
            int value = -1;
            if (digit >= '0' && digit <= '9') {
                value = digit - '0';
            } else if (hexadecimal && digit >= 'a' && digit <= 'f') {
                value = digit - 'a' + 10;
            } else if (hexadecimal && digit >= 'A' && digit <= 'F') {
                value = digit - 'A' + 10;
            }
            if (value < 0 || code > 0x10FFFF) {
                return false;
            }
            code = code * (hexadecimal ? 16 : 10) + static_cast<char32_t>(value);
        }
        if (!IsValidXmlCharacter(code)) {
            return false;
        }
    } else {
        return false;
    }
    in = semicolon + 1;
    return true;
}

enum class Content { Text, CData, AttributeValue };

// Converts checked character data to UTF-16: references resolved (not in CDATA), line ends
// as line feeds, and in attribute values white space as spaces.
char16_t* DecodeContent(const char* in, const char* end, char16_t* out, Content content) {
    // Printable ASCII is copied in runs; the loop below sees each other byte.
    const char stop = content == Content::CData ? '\0' : '&';
    while (in < end) {
        in = ascii_scan::CopyAsciiRun(in, end, out, stop);
        if (in == end) {
            break;
        }
        const char byte = *in;
        if (byte == '&' && content != Content::CData) {
            char32_t code = 0;
            if (ReadReference(in, end, code)) {
                out = WriteCodePoint(code, out);
                continue;
            }
        }
        if (byte == '\r') {
            *out++ = content == Content::AttributeValue ? u' ' : u'\n';
            ++in;
            if (in < end && *in == '\n') {
                ++in;
            }
            continue;
        }
        if (content == Content::AttributeValue && (byte == '\t' || byte == '\n')) {
            *out++ = u' ';
            ++in;
            continue;
        }
        if (static_cast<unsigned char>(byte) < 0x80) {
            *out++ = static_cast<unsigned char>(byte);
            ++in;
        } else {
            DecodeUtf8Sequence(in, end, out);
        }
    }
    return out;
}

// Appends the converted content to text, which grows at most by the content's length.
void AppendContent(QString& text, const char* begin, const char* end, Content content) {
    const qsizetype start = text.size();
    text.resize(start + (end - begin));
    auto* const first = reinterpret_cast<char16_t*>(text.data());
    text.truncate(DecodeContent(begin, end, first + start, content) - first);
}

// The end of the qualified name at name (name itself when none starts there); colon gets the
// offset of its first colon, if any.
const char* ScanQualifiedName(const char* name, const char* end, int& colon) {
    if (name >= end || !kNameStartCharacters[static_cast<unsigned char>(*name)] || *name == ':') {
        return name;
    }
    const char* position = name;
    while (position < end && kNameCharacters[static_cast<unsigned char>(*position)]) {
        if (*position == ':' && colon < 0) {
            colon = static_cast<int>(position - name);
        }
        ++position;
    }
    return position;
}

bool StartsWith(const char* position, const char* end, std::string_view prefix) {
    return static_cast<size_t>(end - position) >= prefix.size() &&
           std::memcmp(position, prefix.data(), prefix.size()) == 0;
}

const char* Find(const char* position, const char* end, std::string_view what) {
    const std::string_view haystack(position, static_cast<size_t>(end - position));
    const size_t found = haystack.find(what);
    return found == std::string_view::npos ? nullptr : position + found;
}

// The encoding an XML declaration names; empty when there is none.
QByteArray DeclaredEncoding(const QByteArray& document) {
    if (!document.startsWith("<?xml")) {
        return {};
    }
    const qsizetype close = document.indexOf("?>");
    const QByteArray declaration = document.left(close < 0 ? 0 : close);
    const qsizetype name = declaration.indexOf("encoding");
    const qsizetype open = name < 0 ? -1 : declaration.indexOf('=', name);
    if (open < 0) {
        return {};
    }
    const QByteArray rest = declaration.mid(open + 1).trimmed();
    if (rest.isEmpty() || (rest[0] != '"' && rest[0] != '\'')) {
        return {};
    }
    const qsizetype end = rest.indexOf(rest[0], 1);
    return end < 0 ? QByteArray() : rest.mid(1, end - 1);
}

}  // namespace

QStringView XmlAttributes::value(QStringView namespaceUri, QStringView name) const {
    for (const XmlAttribute& attribute : m_items) {
        if (attribute.name() == name && attribute.namespaceUri() == namespaceUri) {
            return attribute.value();
        }
    }
    return {};
}

void XmlStreamReader::setData(QByteArray document) {
    m_document = std::move(document);
    m_token = ConvertToUtf8() ? NoToken : Invalid;
    m_position = m_document.constData();
    m_end = m_position + m_document.size();
    if (StartsWith(m_position, m_end, "\xEF\xBB\xBF")) {
        m_position += 3;
    }
}

bool XmlStreamReader::ConvertToUtf8() {
    std::optional<QStringConverter::Encoding> encoding;
    if (m_document.startsWith("\xFF\xFE") || m_document.startsWith(QByteArrayView("<\0?\0", 4))) {
        encoding = QStringConverter::Utf16LE;
    } else if (m_document.startsWith("\xFE\xFF") || m_document.startsWith(QByteArrayView("\0<\0?", 4))) {
        encoding = QStringConverter::Utf16BE;
    }
    QStringDecoder decoder;
    if (encoding) {
        decoder = QStringDecoder(*encoding);
    } else {
        const QByteArray declared = DeclaredEncoding(m_document).toLower();
        if (declared.isEmpty() || declared == "utf-8" || declared == "utf8") {
            return true;
        }
        decoder = QStringDecoder(declared.constData());
        if (!decoder.isValid()) {
            return false;
        }
    }
    const QString text = decoder(m_document);
    m_document = text.toUtf8();
    return !decoder.hasError();
}

XmlStreamReader::TokenType XmlStreamReader::Fail() {
    m_token = Invalid;
    return m_token;
}

XmlStreamReader::TokenType XmlStreamReader::readNext() {
    if (atEnd()) {
        return m_token;
    }
    if (m_popPending) {
        PopElement();
    }
    if (m_emptyElementOpen) {
        // The end of <name/>: name and namespace stay those of its start.
        m_emptyElementOpen = false;
        m_popPending = true;
        m_rawAttributes.clear();
        m_attributesDecoded = false;
        return m_token = EndElement;
    }
    m_rawAttributes.clear();
    m_attributesDecoded = false;
    while (m_position < m_end) {
        const TokenType token = *m_position == '<' ? ReadMarkup() : ReadText();
        if (token != NoToken) {
            return token;
        }
    }
    if (!m_rootSeen || !m_elements.empty()) {
        return Fail();
    }
    return m_token = EndDocument;
}

void XmlStreamReader::PopElement() {
    const size_t declarationsBefore = m_elements.back().declarationsBefore;
    if (m_declarations.size() != declarationsBefore) {
        // The element's bindings go in the reverse order of their declaration, so a prefix
        // declared twice on one element gets back the binding from outside.
        while (m_declarations.size() > declarationsBefore) {
            const Declaration& declaration = m_declarations.back();
            const std::string_view prefix(declaration.prefix, static_cast<size_t>(declaration.prefixLength));
            if (declaration.shadowed)
                m_bindings[prefix] = declaration.shadowed;
            else
                m_bindings.erase(prefix);
            m_declarations.pop_back();
        }
        m_cachedPrefixLength = -1;
    }
    m_elements.pop_back();
    m_popPending = false;
}

XmlStreamReader::TokenType XmlStreamReader::ReadText() {
    const char* const begin = m_position;
    const char* position = begin;
    while (position < m_end) {
        position = ascii_scan::FindControlOr(position, m_end, '<', '&', '<');
        if (position == m_end) {
            break;
        }
        const quint8 byteClass = ClassOf(*position);
        if (byteClass == kPlain) {
            ++position;
        } else if (byteClass == kMarkup) {
            break;
        } else if (char32_t code = 0; byteClass != kReference || !ReadReference(position, m_end, code)) {
            return Fail();
        }
    }
    m_position = position;
    if (m_elements.empty()) {
        // Outside the root element only white space may stand.
        for (const char* byte = begin; byte < position; ++byte) {
            if (!IsSpace(*byte)) {
                return Fail();
            }
        }
        return NoToken;
    }
    return TextToken(begin, position, false);
}

XmlStreamReader::TokenType XmlStreamReader::TextToken(const char* begin, const char* end, bool cdata) {
    m_textBegin = begin;
    m_textEnd = end;
    m_textIsCData = cdata;
    m_textDecoded = false;
    return m_token = Characters;
}

XmlStreamReader::TokenType XmlStreamReader::ReadMarkup() {
    if (StartsWith(m_position, m_end, "</")) {
        return ReadEndTag();
    }
    if (StartsWith(m_position, m_end, "<?")) {
        return SkipProcessingInstruction() ? NoToken : Fail();
    }
    if (StartsWith(m_position, m_end, "<!--")) {
        return SkipComment() ? NoToken : Fail();
    }
    if (StartsWith(m_position, m_end, "<![CDATA[") && !m_elements.empty()) {
        return ReadCData();
    }
    if (StartsWith(m_position, m_end, "<!DOCTYPE") && !m_rootSeen) {
        return SkipDocumentType() ? NoToken : Fail();
    }
    if (StartsWith(m_position, m_end, "<!")) {
        return Fail();
    }
    return ReadStartTag();
}

bool XmlStreamReader::SkipComment() {
    const char* close = Find(m_position + 4, m_end, "-->");
    m_position = close ? close + 3 : m_end;
    return close != nullptr;
}

// A document type declaration that only names an external definition, as old OpenDocument
// manifests carry, is passed over; the definition is never fetched. One with declarations of
// its own (an internal subset, where entities are declared) is refused.
bool XmlStreamReader::SkipDocumentType() {
    char quote = 0;
    for (const char* position = m_position + 9; position < m_end; ++position) {
        if (quote) {
            quote = *position == quote ? 0 : quote;
        } else if (*position == '"' || *position == '\'') {
            quote = *position;
        } else if (*position == '[') {
            return false;
        } else if (*position == '>') {
            m_position = position + 1;
            return true;
        }
    }
    return false;
}

bool XmlStreamReader::SkipProcessingInstruction() {
    const char* close = Find(m_position + 2, m_end, "?>");
    m_position = close ? close + 2 : m_end;
    return close != nullptr;
}

XmlStreamReader::TokenType XmlStreamReader::ReadCData() {
    const char* const begin = m_position + 9;
    const char* close = Find(begin, m_end, "]]>");
    if (!close) {
        return Fail();
    }
    m_position = close + 3;
    return TextToken(begin, close, true);
}

XmlStreamReader::TokenType XmlStreamReader::ReadStartTag() {
    if (m_rootSeen && m_elements.empty()) {
        return Fail();  // a second root element
    }
    const char* const name = m_position + 1;
    int colon = -1;
    const char* position = ScanQualifiedName(name, m_end, colon);
    if (position == name) {
        return Fail();
    }
    const int nameLength = static_cast<int>(position - name);
    const size_t declarationsBefore = m_declarations.size();
    m_position = position;
    for (;;) {
        const char* const afterName = m_position;
        while (m_position < m_end && IsSpace(*m_position)) {
            ++m_position;
        }
        if (m_position >= m_end) {
            return Fail();
        }
        if (*m_position == '>') {
            ++m_position;
            break;
        }
        if (StartsWith(m_position, m_end, "/>")) {
            m_position += 2;
            m_emptyElementOpen = true;
            break;
        }
        if (m_position == afterName || !ReadAttribute()) {
            return Fail();
        }
    }
    if (m_declarations.size() != declarationsBefore) {
        m_cachedPrefixLength = -1;
    }
    m_elements.push_back({name, nameLength, colon + 1, declarationsBefore, nullptr});
    if (!ResolveStartTag()) {
        return Fail();
    }
    m_rootSeen = true;
    SetName(name + colon + 1, nameLength - colon - 1);
    m_namespaceUri = m_elements.back().namespaceUri;
    return m_token = StartElement;
}

bool XmlStreamReader::ReadAttribute() {
    const char* const name = m_position;
    int colon = -1;
    const char* position = ScanQualifiedName(name, m_end, colon);
    if (position == name) {
        return false;
    }
    const int nameLength = static_cast<int>(position - name);
    while (position < m_end && IsSpace(*position)) {
        ++position;
    }
    if (position >= m_end || *position != '=') {
        return false;
    }
    ++position;
    while (position < m_end && IsSpace(*position)) {
        ++position;
    }
    if (position >= m_end || (*position != '"' && *position != '\'')) {
        return false;
    }
    const char quote = *position++;
    const char* const value = position;
    while (position < m_end && *position != quote) {
        position = ascii_scan::FindControlOr(position, m_end, quote, '<', '&');
        if (position == m_end || *position == quote) {
            break;
        }
        const quint8 byteClass = ClassOf(*position);
        if (byteClass == kPlain) {
            ++position;
        } else if (char32_t code = 0; byteClass != kReference || !ReadReference(position, m_end, code)) {
            return false;
        }
    }
    if (position >= m_end) {
        return false;
    }
    m_position = position + 1;
    const int valueLength = static_cast<int>(position - value);

    const bool defaultDeclaration = nameLength == 5 && std::memcmp(name, "xmlns", 5) == 0;
    if (defaultDeclaration || (colon == 5 && std::memcmp(name, "xmlns", 5) == 0)) {
        Declaration declaration{defaultDeclaration ? name : name + 6, defaultDeclaration ? 0 : nameLength - 6, {}};
        AppendContent(declaration.uri, value, value + valueLength, Content::AttributeValue);
        Declare(std::move(declaration));
    } else {
        m_rawAttributes.push_back({name, nameLength, colon + 1, value, valueLength, nullptr});
    }
    return true;
}

void XmlStreamReader::Declare(Declaration declaration) {
    const std::string_view prefix(declaration.prefix, static_cast<size_t>(declaration.prefixLength));
    const Declaration*& binding = m_bindings[prefix];
    declaration.shadowed = binding;
    m_declarations.push_back(std::move(declaration));
    binding = &m_declarations.back();
}

bool XmlStreamReader::ResolveStartTag() {
    OpenElement& element = m_elements.back();
    element.namespaceUri = Resolve(element.qualifiedName, std::max(element.localNameStart - 1, 0));
    bool resolved = element.namespaceUri != nullptr;
    for (RawAttribute& attribute : m_rawAttributes) {
        // An attribute without a prefix is in no namespace, whatever the default.
        attribute.namespaceUri =
            attribute.localNameStart == 0 ? &NoNamespace() : Resolve(attribute.name, attribute.localNameStart - 1);
        resolved = resolved && attribute.namespaceUri != nullptr;
    }
    return resolved;
}

const QString* XmlStreamReader::Resolve(const char* prefix, int length) const {
    if (length == m_cachedPrefixLength && std::memcmp(prefix, m_cachedPrefix, static_cast<size_t>(length)) == 0) {
        return m_cachedUri;
    }
    const QString* uri = nullptr;
    if (const auto binding = m_bindings.find(std::string_view(prefix, static_cast<size_t>(length)));
        binding != m_bindings.end()) {
        uri = &binding->second->uri;
    }
    if (!uri && (length == 0 || m_undeclaredPrefixesAllowed)) {
        uri = &NoNamespace();
    } else if (!uri && length == 3 && std::memcmp(prefix, "xml", 3) == 0) {
        uri = &XmlNamespace();
    }
    if (uri) {
        m_cachedPrefix = prefix;
        m_cachedPrefixLength = length;
        m_cachedUri = uri;
    }
    return uri;
}

XmlStreamReader::TokenType XmlStreamReader::ReadEndTag() {
    const char* const name = m_position + 2;
    const char* position = name;
    while (position < m_end && kNameCharacters[static_cast<unsigned char>(*position)]) {
        ++position;
    }
    if (m_elements.empty()) {
        return Fail();
    }
    const OpenElement& element = m_elements.back();
    if (position - name != element.qualifiedNameLength ||
        std::memcmp(name, element.qualifiedName, static_cast<size_t>(element.qualifiedNameLength)) != 0) {
        return Fail();
    }
    while (position < m_end && IsSpace(*position)) {
        ++position;
    }
    if (position >= m_end || *position != '>') {
        return Fail();
    }
    m_position = position + 1;
    SetName(element.qualifiedName + element.localNameStart, element.qualifiedNameLength - element.localNameStart);
    m_namespaceUri = element.namespaceUri;
    m_popPending = true;
    return m_token = EndElement;
}

void XmlStreamReader::SetName(const char* name, int length) {
    m_name.resize(length);
    auto* const first = reinterpret_cast<char16_t*>(m_name.data());
    m_name.truncate(DecodeUtf8(name, name + length, first) - first);
}

const XmlAttributes& XmlStreamReader::attributes() const {
    if (m_attributesDecoded) {
        return m_attributes;
    }
    m_attributesDecoded = true;
    m_attributes.m_items.clear();
    qsizetype length = 0;
    for (const RawAttribute& raw : m_rawAttributes) {
        length += raw.nameLength + raw.valueLength;
    }
    // Sized once, so that the views below stay valid while it is written.
    m_attributeText.resize(length);
    auto* out = reinterpret_cast<char16_t*>(m_attributeText.data());
    for (const RawAttribute& raw : m_rawAttributes) {
        XmlAttribute attribute;
        char16_t* const name = out;
        out = DecodeUtf8(raw.name, raw.name + raw.nameLength, out);
        attribute.m_qualifiedName = QStringView(name, out);
        attribute.m_name = attribute.m_qualifiedName.mid(raw.localNameStart);
        attribute.m_namespaceUri = *raw.namespaceUri;
        char16_t* const value = out;
        out = DecodeContent(raw.value, raw.value + raw.valueLength, out, Content::AttributeValue);
        attribute.m_value = QStringView(value, out);
        m_attributes.m_items.push_back(attribute);
    }
    return m_attributes;
}

QStringView XmlStreamReader::namespaceForPrefix(QStringView prefix) const {
    const QByteArray bytes = prefix.toUtf8();
    const QString* uri = Resolve(bytes.constData(), static_cast<int>(bytes.size()));
    // The cache must not keep a pointer into this temporary.
    m_cachedPrefixLength = -1;
    return uri ? QStringView(*uri) : QStringView();
}

QStringView XmlStreamReader::text() const {
    if (!m_textDecoded) {
        m_textDecoded = true;
        m_text.clear();
        AppendContent(m_text, m_textBegin, m_textEnd, m_textIsCData ? Content::CData : Content::Text);
    }
    return m_text;
}

void XmlStreamReader::skipCurrentElement() {
    for (int depth = 1; depth > 0;) {
        switch (readNext()) {
            case StartElement:
                ++depth;
                break;
            case EndElement:
                --depth;
                break;
            case Invalid:
            case EndDocument:
                return;
            default:
                break;
        }
    }
}

QString XmlStreamReader::readElementText() {
    QString text;
    readElementText(text);
    return text;
}

void XmlStreamReader::readElementText(QString& text) {
    text.truncate(0);
    for (;;) {
        switch (readNext()) {
            case Characters:
                AppendContent(text, m_textBegin, m_textEnd, m_textIsCData ? Content::CData : Content::Text);
                break;
            case StartElement:
                skipCurrentElement();
                break;
            default:
                return;
        }
    }
}

}  // namespace engine::xml
