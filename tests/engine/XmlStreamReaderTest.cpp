/*
 * Checks the XML pull reader by feeding it whole documents. Most cases go through Trace, which
 * reads every token to the end and turns elements, attributes and text into one compact string.
 * That lets a case compare a single string, or, for malformed input, only its final '!'. Other
 * tests call readElementText, skipCurrentElement, namespaceForPrefix and
 * setUndeclaredPrefixesAllowed directly and then check which token the reader stands on. Further
 * cases cover other input encodings and every offset within a sixteen-byte block.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "engine/xml/XmlStreamReader.h"

using engine::xml::XmlStreamReader;

namespace {

// The tokens of a document in a compact form: "<{uri}name attr=value>", "</name>", "'text'",
// and "!" when the reader stops with an error.
std::string Trace(const QByteArray& document) {
    // The malformed cases also run through this loop, so it relies on atEnd turning true once the
    // reader has stopped with an error; otherwise those documents would never leave the loop.
    XmlStreamReader reader(document);
    QString trace;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case XmlStreamReader::StartElement:
                trace += u'<';
                // The braces appear only when the element has a namespace, so a name reset with
                // xmlns='' shows bare, as "<x>" does in the third case.
                if (!reader.namespaceUri().isEmpty()) {
                    trace += u'{' + reader.namespaceUri().toString() + u'}';
                }
                trace += reader.name();
                // Namespace declarations are not reported among the attributes: the first case's
                // root carries two xmlns attributes yet traces as "<{urn:a}r>".
                for (const auto& attribute : reader.attributes()) {
                    trace += u' ';
                    if (!attribute.namespaceUri().isEmpty()) {
                        trace += u'{' + attribute.namespaceUri().toString() + u'}';
                    }
                    trace += attribute.name().toString() + u'=' + attribute.value().toString();
                }
                trace += u'>';
                break;
            case XmlStreamReader::EndElement:
                // End tags show only the local name, with no namespace or prefix, so "</a:t>"
                // traces as "</t>".
                trace += QStringLiteral("</") + reader.name().toString() + u'>';
                break;
            // Each Characters token is quoted on its own, so text followed by a CDATA section
            // shows as two quoted runs, for example "'a\nb\nc''<&amp;>'".
            case XmlStreamReader::Characters:
                trace += u'\'' + reader.text().toString() + u'\'';
                break;
            // Comments, the XML declaration, the document type and the document's start and end
            // add nothing to the trace.
            default:
                break;
        }
    }
    // The '!' goes after whatever was traced before the error, so an empty document traces as just
    // "!".
    if (reader.hasError()) {
        trace += u'!';
    }
    // toStdString yields UTF-8, which is why every expected trace spells characters beyond ASCII
    // as UTF-8 bytes.
    return trace.toStdString();
}

}  // namespace

TEST(XmlStreamReaderTest, ReadsElementsNamespacesAttributesAndText) {
    // The default namespace applies to unprefixed elements but not to unprefixed attributes (x=1
    // stays bare while a:y gets urn:a). The xml prefix resolves without any declaration. In
    // attribute values, literal tabs and line ends become spaces while &#9; and &#10; survive. In
    // text, CR LF and a lone CR both become LF.
    const struct {
        const char* document;
        const char* trace;
    } cases[] = {
        {"<?xml version='1.0' standalone='yes'?>\r\n<!-- c --><a:r xmlns:a='urn:a' xmlns='urn:d'>"
         "<c x='1' a:y=\"2\"/><a:t>hi</a:t></a:r>\n",
         "<{urn:a}r><{urn:d}c x=1 {urn:a}y=2></c><{urn:a}t>'hi'</t></r>"},
        // A prefix bound again inside an element is bound as before once that element ends.
        {"<r xmlns:p='urn:1'><p:a/><x xmlns:p='urn:2'><p:b/></x><p:c/></r>",
         "<r><{urn:1}a></a><x><{urn:2}b></b></x><{urn:1}c></c></r>"},
        {"<r xmlns='urn:d'><x xmlns=''/></r>", "<{urn:d}r><x></x></r>"},
        // Declared twice on one element: the later binding holds there, the outer one after.
        {"<r xmlns:p='urn:1'><x xmlns:p='urn:2' xmlns:p='urn:3'><p:b/></x><p:c/></r>",
         "<r><x><{urn:3}b></b></x><{urn:1}c></c></r>"},
        {"<r xml:space='preserve'/>", "<r {http://www.w3.org/XML/1998/namespace}space=preserve></r>"},
        // References, line ends and white space in attribute values.
        {"<r a='x&#9;y&#10;z' b='1\t2\r\n3'>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x1F600;</r>",
         "<r a=x\ty\nz b=1 2 3>'<>&\"'AB\xF0\x9F\x98\x80'</r>"},
        {"<r>a\r\nb\rc<![CDATA[<&amp;>]]></r>", "<r>'a\nb\nc''<&amp;>'</r>"},
        {"<r>caf\xC3\xA9 \xE2\x82\xAC</r>", "<r>'caf\xC3\xA9 \xE2\x82\xAC'</r>"},
        {"<r>a\xFF"
         "b</r>",
         "<r>'a\xEF\xBF\xBD"
         "b'</r>"},  // a byte that is not UTF-8: U+FFFD
        {"\xEF\xBB\xBF<r/>", "<r></r>"},
        // A document type that only names an external definition is passed over, unread.
        {"<?xml version='1.0'?><!DOCTYPE r PUBLIC \"-//X//DTD R//EN\" 'r>.dtd'><r/>", "<r></r>"},
    };
    // The document is streamed with each failure so that a failing case can be told apart from the
    // others.
    for (const auto& test : cases) {
        EXPECT_EQ(Trace(test.document), test.trace) << test.document;
    }
}

TEST(XmlStreamReaderTest, MalformedDocumentsEndInAnError) {
    // Besides broken tags, these cover undefined or unterminated references, character references
    // to 0 or a surrogate, a control byte, a second root, text outside the root, and names
    // starting with a digit or a colon. A document type with an internal subset is refused even
    // when the entity it declares is never used, and a document type after the root is refused
    // too.
    const char* const cases[] = {
        "",
        "   ",
        "<r>",
        "<r></s>",
        "<r><a></r></a>",
        "<r",
        "<r a='1'",
        "<r a='1>",
        "<r a=1/>",
        "<r a='1'b='2'/>",
        "<r a='<'/>",
        "<p:r/>",
        "<r p:a='1'/>",
        "<r>&nbsp;</r>",
        "<r>&#0;</r>",
        "<r>&#xD800;</r>",
        "<r>&amp</r>",
        "<r>a\x01"
        "b</r>",
        "<r/><r/>",
        "x<r/>",
        "<r/>x",
        "<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>",
        "<!DOCTYPE r SYSTEM 'r.dtd' [<!ENTITY e 'x'>]><r/>",
        "<r/><!DOCTYPE r SYSTEM 'r.dtd'>",
        "<r><!-- never closed </r>",
        "<r><![CDATA[never closed</r>",
        "<1r/>",
        "<:r/>",
    };
    for (const char* document : cases) {
        const std::string trace = Trace(document);
        EXPECT_EQ(trace.back(), '!') << document << " gave " << trace;
    }
}

// Text and attribute values are scanned and converted sixteen bytes at a time: what stops a run
// (a reference, a line end, a byte beyond ASCII, markup, a control byte) reads the same at every
// position of a block.
TEST(XmlStreamReaderTest, ReadsTheSameAtEveryPositionOfALongRun) {
    // Shifts 0 to 16 move the special bytes through every offset of a sixteen-byte block and one
    // past it, so a run stopped at any offset is exercised.
    for (int shift = 0; shift < 17; ++shift) {
        SCOPED_TRACE(shift);
        const std::string before(static_cast<size_t>(shift), 'a');
        const std::string after(20, 'b');
        // These bytes are an escaped ampersand, a character reference, CR LF, a tab, multi-byte
        // sequences and the invalid byte \xFF. The expected text gives the character reference the
        // same three bytes as the literal that follows it, and gives \xFF the U+FFFD bytes.
        const std::string special = "\xC3\xA9&amp;&#x4E2D;\r\n\t\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF";
        const std::string document = "<r v='" + before + special + after + "'>" + before + special + after +
                                     "<![CDATA[" + before + "&amp;\xC3\xA9" + after + "]]></r>";
        const std::string text = before + "\xC3\xA9&\xE4\xB8\xAD\n\t\xE4\xB8\xAD\xF0\x9F\x98\x80\xEF\xBF\xBD" + after;
        std::string value = text;
        // In the attribute value, the line end (already one LF) and the tab each become a space,
        // so "\n\t" turns into two spaces.
        value.replace(value.find("\n\t"), 2, "  ");
        EXPECT_EQ(Trace(QByteArray::fromStdString(document)),
                  "<r v=" + value + ">'" + text + "''" + before + "&amp;\xC3\xA9" + after + "'</r>");
        // A control byte and a '<' in an attribute value must be caught at every shift, not only
        // where a block boundary happens to fall.
        EXPECT_EQ(Trace(QByteArray::fromStdString("<r>" + before + "\x01" + after + "</r>")).back(), '!');
        EXPECT_EQ(Trace(QByteArray::fromStdString("<r v='" + before + "<" + after + "'/>")).back(), '!');
    }
}

TEST(XmlStreamReaderTest, ElementTextLeavesChildElementsOutAndSkippingStopsAtTheEnd) {
    XmlStreamReader reader(QByteArray("<r><t>a<b>x<c/>y</b>c&amp;</t><s><d>1</d></s><u/></r>"));
    ASSERT_EQ(reader.readNext(), XmlStreamReader::StartElement);
    ASSERT_EQ(reader.readNext(), XmlStreamReader::StartElement);
    // Only text directly inside t counts: "a", then "c&amp;" decoded to "c&". Everything within b,
    // including "x" and "y", is left out.
    EXPECT_EQ(reader.readElementText(), "ac&");
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name(), u"t");

    ASSERT_EQ(reader.readNext(), XmlStreamReader::StartElement);
    // The whole of s, with d and its text, is passed over, and the reader stops on s's own end
    // tag.
    reader.skipCurrentElement();
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name(), u"s");
    ASSERT_EQ(reader.readNext(), XmlStreamReader::StartElement);
    EXPECT_EQ(reader.name(), u"u");
    // On an empty element the text is empty and the reader ends on u's end tag. The next token is
    // therefore r's end tag, then the document's end.
    EXPECT_EQ(reader.readElementText(), "");
    EXPECT_EQ(reader.readNext(), XmlStreamReader::EndElement);
    EXPECT_EQ(reader.readNext(), XmlStreamReader::EndDocument);
    EXPECT_FALSE(reader.hasError());
}

TEST(XmlStreamReaderTest, PrefixesResolveWithTheCurrentElementsOwnDeclarations) {
    XmlStreamReader reader(QByteArray("<r xmlns:a='urn:1'><c xmlns:b='urn:2'/><d/></r>"));
    reader.readNext();
    reader.readNext();
    // While on c, both c's own declaration of b and the a inherited from r resolve.
    EXPECT_EQ(reader.namespaceForPrefix(u"a"), u"urn:1");
    EXPECT_EQ(reader.namespaceForPrefix(u"b"), u"urn:2");
    // These two reads pass c's end tag and reach d, where c's declaration of b is out of scope.
    reader.readNext();
    reader.readNext();
    EXPECT_EQ(reader.name(), u"d");
    EXPECT_EQ(reader.namespaceForPrefix(u"a"), u"urn:1");
    EXPECT_TRUE(reader.namespaceForPrefix(u"b").isEmpty());
}

// A hundred thousand declarations in scope, each used: every prefix finds its own.
TEST(XmlStreamReaderTest, ManyDeclarationsResolveEachToItsOwn) {
    constexpr int kDeclarations = 100000;
    QByteArray document = "<r";
    for (int i = 0; i < kDeclarations; ++i)
        document += " xmlns:p" + QByteArray::number(i) + "='u" + QByteArray::number(i) + "'";
    document += ">";
    // Children use prefixes p99999, p99002 and so on, stepping down by 997; the last is p299,
    // which makes 101 children.
    for (int i = kDeclarations - 1; i >= 0; i -= 997) document += "<p" + QByteArray::number(i) + ":e/>";
    document += "</r>";
    XmlStreamReader reader(document);
    reader.readNext();
    int checked = 0;
    // Each child is empty, so the inner readNext consumes its end tag. The loop stops on r's end
    // tag, the first token that is not a start tag.
    while (reader.readNext() == XmlStreamReader::StartElement) {
        // The index is taken before checked is incremented, so the first child is checked against
        // u99999.
        const int i = kDeclarations - 1 - 997 * checked++;
        EXPECT_EQ(reader.namespaceUri(), QString("u%1").arg(i));
        reader.readNext();
    }
    EXPECT_FALSE(reader.hasError());
    // (100000 + 996) / 997 is the ceiling of 100000 / 997, which is 101, matching the number of
    // children written.
    EXPECT_EQ(checked, (kDeclarations + 996) / 997);
}

TEST(XmlStreamReaderTest, UndeclaredPrefixesMayBeAllowed) {
    XmlStreamReader reader(QByteArray("<m:manifest><m:entry m:path='/'/></m:manifest>"));
    reader.setUndeclaredPrefixesAllowed(true);
    ASSERT_EQ(reader.readNext(), XmlStreamReader::StartElement);
    // With undeclared prefixes allowed, m is dropped from the name and no namespace is given. The
    // attribute m:path is likewise found under an empty namespace.
    EXPECT_EQ(reader.name(), u"manifest");
    EXPECT_TRUE(reader.namespaceUri().isEmpty());
    ASSERT_EQ(reader.readNext(), XmlStreamReader::StartElement);
    EXPECT_EQ(reader.attributes().value(u"", u"path"), u"/");
    reader.skipCurrentElement();
    // The first call ends on entry's end tag. Called there, the second runs on to manifest's end
    // tag, which is why the next token is the document's end.
    reader.skipCurrentElement();
    EXPECT_EQ(reader.readNext(), XmlStreamReader::EndDocument);
}

TEST(XmlStreamReaderTest, OtherEncodingsAreConverted) {
    const QString text = QString::fromUtf8("<r>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC</r>");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9t\xE9</r>";
    // UTF-16 is recognised from the byte order mark alone, with no encoding declaration present.
    EXPECT_EQ(Trace(utf16(text)), "<r>'\xC3\xA9t\xC3\xA9 \xE2\x82\xAC'</r>");
    EXPECT_EQ(Trace(latin1), "<r>'\xC3\xA9t\xC3\xA9'</r>");
    // An unknown encoding name stops the reader before any element is reported, so the trace holds
    // only the '!'.
    EXPECT_EQ(Trace("<?xml version='1.0' encoding='no-such-encoding'?><r/>"), "!");
}
