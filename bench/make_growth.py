#!/usr/bin/env python3
"""Writes office packages that grow in one dimension, for bench/package_growth.sh.

  make_growth.py KIND COUNT FILE

KIND is one of:
  slides      a presentation of COUNT slides, each with a title, a text and a notes page
  sections    a word document of COUNT sections, each with a header and footer of its own and a link
  links       a word document of one section with COUNT links and a header
  objects     a word document with COUNT embedded word documents
  chunks      a word document with COUNT imported HTML chunks (altChunk)
  drawings    a word document with COUNT text boxes
  sheets      a workbook of COUNT sheets, each with a few cells and a comment
  slide-objects  a presentation of one slide with COUNT embedded word documents

Every unit carries a sentence or two of text, so the work per unit is alike at any COUNT.
"""
import io
import sys
from xml.sax.saxutils import escape

import make_docx
from make_docx import HEAD, RELATIONSHIP, R, W, Prose, run, write

TYPES = "http://schemas.openxmlformats.org/package/2006/content-types"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
OFFICE = "application/vnd.openxmlformats-officedocument."
A = 'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"'
P = 'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"'
VML = 'xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office"'
SHEET = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'


def content_types(overrides, defaults=()):
    items = [("rels", "application/vnd.openxmlformats-package.relationships+xml"), ("xml", "application/xml")]
    return (
        f'{HEAD}<Types xmlns="{TYPES}">'
        + "".join(f'<Default Extension="{ext}" ContentType="{kind}"/>' for ext, kind in items + list(defaults))
        + "".join(f'<Override PartName="/{name}" ContentType="{kind}"/>' for name, kind in overrides.items())
        + "</Types>"
    )


def relationships(items):
    """items: (id, type, target[, external])"""
    body = "".join(
        f'<Relationship Id="{rid}" Type="{RELATIONSHIP}{kind}" Target="{escape(target)}"'
        + (' TargetMode="External"' if external else "")
        + "/>"
        for rid, kind, target, *rest in items
        for external in [bool(rest and rest[0])]
    )
    return f'{HEAD}<Relationships xmlns="{RELS}">{body}</Relationships>'


def paragraph(text):
    return f"<w:p>{run(text)}</w:p>"


def word_package(body, extra_parts=None, document_rels=(), overrides=None, defaults=()):
    parts = {
        "word/document.xml": f"{HEAD}<w:document {W} {R} {VML} {make_docx.DRAWING_NAMESPACES}>"
        f"<w:body>{''.join(body)}</w:body></w:document>",
        **(extra_parts or {}),
    }
    types = {"word/document.xml": OFFICE + "wordprocessingml.document.main+xml", **(overrides or {})}
    return {
        "[Content_Types].xml": content_types(types, defaults),
        "_rels/.rels": relationships([("rId1", "officeDocument", "word/document.xml")]),
        "word/_rels/document.xml.rels": relationships(document_rels),
        **parts,
    }


def embedded_document(prose):
    """A small word document, as the bytes of a .docx."""
    buffer = io.BytesIO()
    write(buffer, word_package([paragraph(prose.sentence())]))
    return buffer.getvalue()


def sections(prose, count):
    body, parts, rels, overrides = [], {}, [], {}
    for i in range(1, count + 1):
        link = f'<w:hyperlink r:id="rIdLink{i}">{run(prose.sentence())}</w:hyperlink>'
        rels.append((f"rIdLink{i}", "hyperlink", f"https://example.com/page{i}", True))
        for kind, root in (("header", "hdr"), ("footer", "ftr")):
            name = f"word/{kind}{i}.xml"
            parts[name] = make_docx.story_part(root, [paragraph(prose.sentence())])
            rels.append((f"rId{kind}{i}", kind, f"{kind}{i}.xml"))
            overrides[name] = OFFICE + f"wordprocessingml.{kind}+xml"
        section = (
            f'<w:sectPr><w:headerReference w:type="default" r:id="rIdheader{i}"/>'
            f'<w:footerReference w:type="default" r:id="rIdfooter{i}"/><w:type w:val="nextPage"/></w:sectPr>'
        )
        body.append(f"<w:p><w:pPr>{section if i < count else ''}</w:pPr>{run(prose.sentence())}{link}</w:p>")
        if i == count:
            body.append(section)
    return word_package(body, parts, rels, overrides)


def links(prose, count):
    body, rels = [], [("rIdHeader", "header", "header1.xml")]
    for i in range(1, count + 1):
        rels.append((f"rIdLink{i}", "hyperlink", f"https://example.com/page{i}", True))
        body.append(f'<w:p><w:hyperlink r:id="rIdLink{i}">{run(prose.sentence())}</w:hyperlink></w:p>')
    body.append('<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/></w:sectPr>')
    parts = {"word/header1.xml": make_docx.story_part("hdr", [paragraph(prose.sentence())])}
    return word_package(body, parts, rels, {"word/header1.xml": OFFICE + "wordprocessingml.header+xml"})


def objects(prose, count):
    body, parts, rels = [], {}, []
    for i in range(1, count + 1):
        parts[f"word/embeddings/document{i}.docx"] = embedded_document(prose)
        rels.append((f"rIdObject{i}", "package", f"embeddings/document{i}.docx"))
        body.append(
            f"<w:p>{run(prose.sentence())}<w:r><w:object>"
            f'<v:shape id="_x0000_i{i}" type="#_x0000_t75" style="width:100pt;height:50pt"/>'
            f'<o:OLEObject Type="Embed" ProgID="Word.Document.12" ShapeID="_x0000_i{i}" DrawAspect="Content" '
            f'ObjectID="_{i}" r:id="rIdObject{i}"/></w:object></w:r></w:p>'
        )
    return word_package(body, parts, rels, defaults=[("docx", OFFICE + "wordprocessingml.document")])


def chunks(prose, count):
    body, parts, rels = [], {}, []
    for i in range(1, count + 1):
        parts[f"word/chunk{i}.html"] = f"<html><body><p>{escape(prose.sentence())}</p></body></html>"
        rels.append((f"rIdChunk{i}", "aFChunk", f"chunk{i}.html"))
        body.append(f'{paragraph(prose.sentence())}<w:altChunk r:id="rIdChunk{i}"/>')
    return word_package(body, parts, rels, defaults=[("html", "text/html")])


def drawings(prose, count):
    body = [f"<w:p>{run(prose.sentence())}{make_docx.text_box(prose)}</w:p>" for _ in range(count)]
    return word_package(body)


def presentation(slides, extra_parts=None, extra_overrides=None, defaults=()):
    """slides: a list of (slide XML, slide relationships, notes XML or None)."""
    parts, rels, overrides = {}, [], {"ppt/presentation.xml": OFFICE + "presentationml.presentation.main+xml"}
    ids = []
    for i, (slide, slide_rels, notes) in enumerate(slides, 1):
        parts[f"ppt/slides/slide{i}.xml"] = slide
        overrides[f"ppt/slides/slide{i}.xml"] = OFFICE + "presentationml.slide+xml"
        if notes:
            parts[f"ppt/notesSlides/notesSlide{i}.xml"] = notes
            overrides[f"ppt/notesSlides/notesSlide{i}.xml"] = OFFICE + "presentationml.notesSlide+xml"
            slide_rels = slide_rels + [("rIdNotes", "notesSlide", f"../notesSlides/notesSlide{i}.xml")]
        parts[f"ppt/slides/_rels/slide{i}.xml.rels"] = relationships(slide_rels)
        rels.append((f"rId{i}", "slide", f"slides/slide{i}.xml"))
        ids.append(f'<p:sldId id="{255 + i}" r:id="rId{i}"/>')
    parts["ppt/presentation.xml"] = (
        f"{HEAD}<p:presentation {A} {R} {P}><p:sldIdLst>{''.join(ids)}</p:sldIdLst></p:presentation>"
    )
    parts["ppt/_rels/presentation.xml.rels"] = relationships(rels)
    overrides.update(extra_overrides or {})
    return {
        "[Content_Types].xml": content_types(overrides, defaults),
        "_rels/.rels": relationships([("rId1", "officeDocument", "ppt/presentation.xml")]),
        **parts,
        **(extra_parts or {}),
    }


def text_shape(number, text, placeholder=""):
    ph = f'<p:ph type="{placeholder}"/>' if placeholder else ""
    return (
        f'<p:sp><p:nvSpPr><p:cNvPr id="{number}" name="Shape {number}"/><p:cNvSpPr/><p:nvPr>{ph}</p:nvPr></p:nvSpPr>'
        f"<p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>{escape(text)}</a:t></a:r></a:p></p:txBody></p:sp>"
    )


def slide_part(root, shapes):
    return (
        f"{HEAD}<p:{root} {A} {R} {P}><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/>"
        f"<p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>{''.join(shapes)}</p:spTree></p:cSld></p:{root}>"
    )


def slides(prose, count):
    return presentation(
        [
            (
                slide_part("sld", [text_shape(2, prose.sentence(), "title"), text_shape(3, prose.paragraph())]),
                [],
                slide_part("notes", [text_shape(2, prose.sentence(), "body")]),
            )
            for _ in range(count)
        ]
    )


def slide_objects(prose, count):
    shapes, rels, parts = [text_shape(2, prose.sentence(), "title")], [], {}
    for i in range(1, count + 1):
        parts[f"ppt/embeddings/document{i}.docx"] = embedded_document(prose)
        rels.append((f"rIdObject{i}", "package", f"../embeddings/document{i}.docx"))
        shapes.append(
            f'<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="{i + 10}" name="Object {i}"/><p:cNvGraphicFramePr/>'
            '<p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x="0" y="0"/><a:ext cx="1" cy="1"/></p:xfrm><a:graphic>'
            '<a:graphicData uri="http://schemas.openxmlformats.org/presentationml/2006/ole">'
            f'<p:oleObj progId="Word.Document.12" r:id="rIdObject{i}"><p:embed/></p:oleObj>'
            "</a:graphicData></a:graphic></p:graphicFrame>"
        )
    return presentation([(slide_part("sld", shapes), rels, None)], parts,
                        defaults=[("docx", OFFICE + "wordprocessingml.document")])


def sheets(prose, count):
    parts, rels, entries, strings = {}, [], [], []
    overrides = {"xl/workbook.xml": OFFICE + "spreadsheetml.sheet.main+xml"}
    comment_type = OFFICE + "spreadsheetml.comments+xml"
    for i in range(1, count + 1):
        cells = ""
        for column in "ABC":
            strings.append(prose.sentence())
            cells += f'<c r="{column}1" t="s"><v>{len(strings) - 1}</v></c>'
        parts[f"xl/worksheets/sheet{i}.xml"] = (
            f'{HEAD}<worksheet {SHEET}><sheetData><row r="1">{cells}</row></sheetData></worksheet>'
        )
        overrides[f"xl/worksheets/sheet{i}.xml"] = OFFICE + "spreadsheetml.worksheet+xml"
        parts[f"xl/comments{i}.xml"] = (
            f'{HEAD}<comments {SHEET}><authors><author>A</author></authors><commentList>'
            f'<comment ref="A1" authorId="0"><text><r><t>{escape(prose.sentence())}</t></r></text></comment>'
            "</commentList></comments>"
        )
        overrides[f"xl/comments{i}.xml"] = comment_type
        parts[f"xl/worksheets/_rels/sheet{i}.xml.rels"] = relationships(
            [("rIdComments", "comments", f"../comments{i}.xml")]
        )
        rels.append((f"rId{i}", "worksheet", f"worksheets/sheet{i}.xml"))
        entries.append(f'<sheet name="Sheet{i}" sheetId="{i}" r:id="rId{i}"/>')
    rels.append(("rIdStrings", "sharedStrings", "sharedStrings.xml"))
    parts["xl/sharedStrings.xml"] = (
        f'{HEAD}<sst {SHEET} count="{len(strings)}" uniqueCount="{len(strings)}">'
        + "".join(f"<si><t>{escape(text)}</t></si>" for text in strings)
        + "</sst>"
    )
    overrides["xl/sharedStrings.xml"] = OFFICE + "spreadsheetml.sharedStrings+xml"
    parts["xl/workbook.xml"] = f"{HEAD}<workbook {SHEET} {R}><sheets>{''.join(entries)}</sheets></workbook>"
    parts["xl/_rels/workbook.xml.rels"] = relationships(rels)
    return {
        "[Content_Types].xml": content_types(overrides),
        "_rels/.rels": relationships([("rId1", "officeDocument", "xl/workbook.xml")]),
        **parts,
    }


KINDS = {
    "slides": slides,
    "sections": sections,
    "links": links,
    "objects": objects,
    "chunks": chunks,
    "drawings": drawings,
    "sheets": sheets,
    "slide-objects": slide_objects,
}


def main(argv):
    if len(argv) != 4 or argv[1] not in KINDS:
        sys.exit(__doc__)
    write(argv[3], KINDS[argv[1]](Prose(1), int(argv[2])))


if __name__ == "__main__":
    main(sys.argv)
