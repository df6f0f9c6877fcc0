#!/usr/bin/env python3
"""Writes word-processing packages for the benchmarks, built with zipfile alone.

  make_docx.py big FILE [PAGES]      one long document (about 500 words a page, 150,000 in 300 pages) with tables,
                                     a header and footer, footnotes and a text box
  make_docx.py small FOLDER COUNT    COUNT short documents of a few paragraphs each

The text is made-up prose from a fixed seed, so every run writes the same bytes.
"""
import random
import sys
import zipfile
from xml.sax.saxutils import escape

WORDS_PER_PAGE = 460  # each page ends with the paragraph that passes this; 500 on average

VOCABULARY = (
    "the of and to in a is that for it as was with be by on not he this are or his from at "
    "which but have an they you were her she there been one all we their has would when if "
    "more no out so said what up its about into than them can only other time new some could "
    "these two may first then do any like my now over such our man me even most made after "
    "also did many before must through back years where much your way well down should "
    "because each just those people how too little state good very make world still own see "
    "men work long get here between both life being under never day same another know while "
    "last might us great old year off come since against go came right used take three "
    "translation document agreement contract delivery invoice customer supplier warranty "
    "schedule payment section clause party parties obligation provision termination notice "
    "liability confidential information services period shall including without limitation "
    "über café naïve résumé Zürich São well-known don't it's and/or e-mail 2024 15.3 €120"
).split()

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
DRAWING_NAMESPACES = (
    'xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
    'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" '
    'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
    'xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" '
    'xmlns:v="urn:schemas-microsoft-com:vml" mc:Ignorable="wps"'
)
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
RELATIONSHIP = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
MAIN_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml."


class Prose:
    """Sentences of made-up text, counted as they are handed out."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.words = 0

    def sentence(self):
        length = self.random.randint(6, 22)
        words = [self.random.choice(VOCABULARY) for _ in range(length)]
        self.words += length
        return " ".join(words).capitalize() + self.random.choice("...?;")

    def paragraph(self):
        return " ".join(self.sentence() for _ in range(self.random.randint(3, 7)))


def run(text, bold=False, italic=False):
    props = ("<w:b/>" if bold else "") + ("<w:i/>" if italic else "")
    props = f"<w:rPr>{props}</w:rPr>" if props else ""
    return f'<w:r>{props}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>'


def formatted_paragraph(prose, style=None, extra=""):
    """A paragraph split into runs the way a word processor leaves it after editing."""
    words = prose.paragraph().split(" ")
    runs, start = [], 0
    while start < len(words):
        end = start + prose.random.randint(3, 15)
        text = " ".join(words[start:end]) + (" " if end < len(words) else "")
        kind = prose.random.random()
        runs.append(run(text, bold=kind < 0.08, italic=0.08 <= kind < 0.14))
        start = end
    props = f'<w:pPr><w:pStyle w:val="{style}"/></w:pPr>' if style else ""
    return f"<w:p>{props}{''.join(runs)}{extra}</w:p>"


def table(prose, rows, columns):
    def cell(text):
        return f'<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p>{run(text)}</w:p></w:tc>'

    body = "".join(
        "<w:tr>" + "".join(cell(prose.sentence()) for _ in range(columns)) + "</w:tr>" for _ in range(rows)
    )
    return f'<w:tbl><w:tblPr><w:tblStyle w:val="TableGrid"/><w:tblW w:w="0" w:type="auto"/></w:tblPr>{body}</w:tbl>'


def text_box(prose):
    """A floating text box as Word writes it: a drawing shape with a VML fallback."""
    inner = f"<w:txbxContent><w:p>{run(prose.sentence())}</w:p></w:txbxContent>"
    drawing = (
        '<w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" '
        'relativeHeight="1" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">'
        '<wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>0</wp:posOffset></wp:positionH>'
        '<wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>'
        '<wp:extent cx="2000000" cy="600000"/><wp:wrapSquare wrapText="bothSides"/>'
        '<wp:docPr id="1" name="Text Box 1"/><a:graphic><a:graphicData '
        'uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp>'
        f'<wps:cNvSpPr txBox="1"/><wps:spPr/><wps:txbx>{inner}</wps:txbx><wps:bodyPr/></wps:wsp>'
        "</a:graphicData></a:graphic></wp:anchor></w:drawing>"
    )
    fallback = f'<w:pict><v:shape style="width:157pt;height:47pt" type="#_x0000_t202"><v:textbox>{inner}</v:textbox></v:shape></w:pict>'
    return (
        f'<w:r><mc:AlternateContent><mc:Choice Requires="wps">{drawing}</mc:Choice>'
        f"<mc:Fallback>{fallback}</mc:Fallback></mc:AlternateContent></w:r>"
    )


def story_part(root, paragraphs):
    return f"{HEAD}<w:{root} {W} {R}>{''.join(paragraphs)}</w:{root}>"


def big_document(prose, pages):
    body, notes = [], []
    for page in range(1, pages + 1):
        if page % 10 == 1:
            body.append(formatted_paragraph(prose, "Heading1"))
        page_end = prose.words + WORDS_PER_PAGE
        if page % 12 == 0:
            body.append(table(prose, 6, 4))
        # The page's first paragraph carries its extras: a footnote every 30 pages, and the
        # text box halfway through.
        extra = ""
        if page % 30 == 15:
            notes.append(f'<w:footnote w:id="{page}">{formatted_paragraph(prose)}</w:footnote>')
            extra = f'<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id="{page}"/></w:r>'
        if page == pages // 2:
            extra += text_box(prose)
        while prose.words < page_end:
            body.append(formatted_paragraph(prose, extra=extra))
            extra = ""
        if page < pages:
            body.append('<w:p><w:r><w:br w:type="page"/></w:r></w:p>')
    section = (
        '<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/>'
        '<w:footerReference w:type="default" r:id="rIdFooter"/>'
        '<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" '
        'w:left="1440" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>'
    )
    document = f"{HEAD}<w:document {W} {R} {DRAWING_NAMESPACES}><w:body>{''.join(body)}{section}</w:body></w:document>"
    separators = (
        '<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
        '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>'
    )
    return {
        "word/document.xml": document,
        "word/header1.xml": story_part("hdr", [f"<w:p>{run('Master services agreement — confidential')}</w:p>"]),
        "word/footer1.xml": story_part("ftr", [f"<w:p>{run('Prepared for translation, revision 3')}</w:p>"]),
        "word/footnotes.xml": story_part("footnotes", [separators] + notes),
    }


def small_document(prose):
    paragraphs = [formatted_paragraph(prose) for _ in range(prose.random.randint(2, 6))]
    return {"word/document.xml": story_part("document", ["<w:body>"] + paragraphs + ["</w:body>"])}


def package(parts, pages, words):
    """Adds the package's own parts (content types, relationships, properties) to the story parts."""
    overrides = {
        "word/document.xml": "document.main+xml",
        "word/header1.xml": "header+xml",
        "word/footer1.xml": "footer+xml",
        "word/footnotes.xml": "footnotes+xml",
    }
    content_types = (
        f'{HEAD}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        + "".join(
            f'<Override PartName="/{name}" ContentType="{MAIN_TYPE}{kind}"/>'
            for name, kind in overrides.items()
            if name in parts
        )
        + '<Override PartName="/docProps/app.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/></Types>'
    )
    root_rels = (
        f'{HEAD}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{RELATIONSHIP}officeDocument" Target="word/document.xml"/>'
        f'<Relationship Id="rId2" Type="{RELATIONSHIP}extended-properties" Target="docProps/app.xml"/>'
        "</Relationships>"
    )
    related = {"rIdHeader": ("header", "header1.xml"), "rIdFooter": ("footer", "footer1.xml"),
               "rIdNotes": ("footnotes", "footnotes.xml")}
    document_rels = (
        f'{HEAD}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        + "".join(
            f'<Relationship Id="{rid}" Type="{RELATIONSHIP}{kind}" Target="{target}"/>'
            for rid, (kind, target) in related.items()
            if f"word/{target}" in parts
        )
        + "</Relationships>"
    )
    app = (
        f'{HEAD}<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">'
        f"<Application>Benchmark generator</Application><Pages>{pages}</Pages><Words>{words}</Words>"
        "</Properties>"
    )
    return {
        "[Content_Types].xml": content_types,
        "_rels/.rels": root_rels,
        "word/_rels/document.xml.rels": document_rels,
        "docProps/app.xml": app,
        **parts,
    }


def write(path, parts):
    """Writes the parts (text, or bytes as they are) to a path or a binary file object."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, content in parts.items():
            # A fixed date keeps the bytes the same from run to run.
            entry = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            data = content if isinstance(content, bytes) else content.encode("utf-8")
            archive.writestr(entry, data, zipfile.ZIP_DEFLATED)


def main(argv):
    if len(argv) >= 3 and argv[1] == "big":
        pages = int(argv[3]) if len(argv) > 3 else 300
        prose = Prose(1)
        parts = big_document(prose, pages)
        write(argv[2], package(parts, pages, prose.words))
        print(f"{argv[2]}: {pages} pages, about {prose.words} words")
    elif len(argv) == 4 and argv[1] == "small":
        for i in range(int(argv[3])):
            prose = Prose(i)
            write(f"{argv[2]}/file{i:05d}.docx", package(small_document(prose), 1, prose.words))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
