#!/usr/bin/env python3
"""Writes a workbook and a text document whose cost is their text, built with zipfile alone.

  make_office_text.py xlsx FILE [CELLS]   one sheet of CELLS text cells (200,000), four to a row, each a
                                          shared string of 2 to 12 words
  make_office_text.py odt FILE [PAGES]    an OpenDocument text of PAGES pages (300) of the prose of
                                          make_docx.py: styled spans, headings, a table every 12 pages

The text is made-up prose from a fixed seed, so every run writes the same bytes.
"""
import sys
from xml.sax.saxutils import escape

from make_docx import HEAD, WORDS_PER_PAGE, Prose, write

XLSX_MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELATIONSHIP = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
XLSX_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml."
COLUMNS = "ABCD"


def column_name(index):
    return COLUMNS[index]


def workbook(cells):
    prose = Prose(2)
    strings, rows = [], []
    for row in range(1, cells // len(COLUMNS) + 1):
        row_cells = []
        for column in range(len(COLUMNS)):
            words = prose.sentence().split(" ")[: prose.random.randint(2, 12)]
            row_cells.append(f'<c r="{column_name(column)}{row}" t="s"><v>{len(strings)}</v></c>')
            strings.append(f"<si><t>{escape(' '.join(words))}</t></si>")
        rows.append(f'<row r="{row}">{"".join(row_cells)}</row>')
    shared = f'{HEAD}<sst xmlns="{XLSX_MAIN}" count="{len(strings)}" uniqueCount="{len(strings)}">{"".join(strings)}</sst>'
    sheet = f'{HEAD}<worksheet xmlns="{XLSX_MAIN}"><sheetData>{"".join(rows)}</sheetData></worksheet>'
    book = (
        f'{HEAD}<workbook xmlns="{XLSX_MAIN}" xmlns:r="{RELATIONSHIP}">'
        '<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>'
    )
    rels = f'{HEAD}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    return {
        "[Content_Types].xml": (
            f'{HEAD}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            f'<Override PartName="/xl/workbook.xml" ContentType="{XLSX_TYPE}sheet.main+xml"/>'
            f'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{XLSX_TYPE}worksheet+xml"/>'
            f'<Override PartName="/xl/sharedStrings.xml" ContentType="{XLSX_TYPE}sharedStrings+xml"/></Types>'
        ),
        "_rels/.rels": (
            f'{rels}<Relationship Id="rId1" Type="{RELATIONSHIP}/officeDocument" Target="xl/workbook.xml"/>'
            "</Relationships>"
        ),
        "xl/_rels/workbook.xml.rels": (
            f'{rels}<Relationship Id="rId1" Type="{RELATIONSHIP}/worksheet" Target="worksheets/sheet1.xml"/>'
            f'<Relationship Id="rId2" Type="{RELATIONSHIP}/sharedStrings" Target="sharedStrings.xml"/>'
            "</Relationships>"
        ),
        "xl/workbook.xml": book,
        "xl/worksheets/sheet1.xml": sheet,
        "xl/sharedStrings.xml": shared,
    }


ODF_NAMESPACES = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3"'
)


def odt_paragraph(prose, style="P1"):
    """A paragraph split into spans the way an office suite leaves it after editing."""
    words = prose.paragraph().split(" ")
    parts, start = [], 0
    while start < len(words):
        end = start + prose.random.randint(3, 15)
        text = escape(" ".join(words[start:end]) + (" " if end < len(words) else ""))
        kind = prose.random.random()
        if kind < 0.14:
            parts.append(f'<text:span text:style-name="{"T1" if kind < 0.08 else "T2"}">{text}</text:span>')
        elif kind < 0.17:
            parts.append(text.rstrip() + '<text:s text:c="2"/>')
        else:
            parts.append(text)
        start = end
    return f'<text:p text:style-name="{style}">{"".join(parts)}</text:p>'


def odt_table(prose, rows, columns):
    cell = lambda: f'<table:table-cell office:value-type="string"><text:p text:style-name="P1">{escape(prose.sentence())}</text:p></table:table-cell>'
    body = "".join("<table:table-row>" + "".join(cell() for _ in range(columns)) + "</table:table-row>" for _ in range(rows))
    return f'<table:table table:name="T"><table:table-column table:number-columns-repeated="{columns}"/>{body}</table:table>'


def text_document(pages):
    prose = Prose(1)
    body = []
    for page in range(1, pages + 1):
        if page % 10 == 1:
            body.append(f'<text:h text:style-name="H1" text:outline-level="1">{escape(prose.sentence())}</text:h>')
        if page % 12 == 0:
            body.append(odt_table(prose, 6, 4))
        page_end = prose.words + WORDS_PER_PAGE
        while prose.words < page_end:
            body.append(odt_paragraph(prose))
    styles = (
        '<office:automatic-styles><style:style style:name="P1" style:family="paragraph"/>'
        '<style:style style:name="H1" style:family="paragraph"/>'
        '<style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>'
        '<style:style style:name="T2" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>'
        "</office:automatic-styles>"
    )
    content = (
        f"{HEAD}<office:document-content {ODF_NAMESPACES}>{styles}<office:body><office:text>"
        f'{"".join(body)}</office:text></office:body></office:document-content>'
    )
    manifest = (
        f'{HEAD}<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">'
        '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        "</manifest:manifest>"
    )
    return {"mimetype": "application/vnd.oasis.opendocument.text", "content.xml": content, "META-INF/manifest.xml": manifest}


def main(argv):
    if len(argv) >= 3 and argv[1] == "xlsx":
        write(argv[2], workbook(int(argv[3]) if len(argv) > 3 else 200000))
    elif len(argv) >= 3 and argv[1] == "odt":
        write(argv[2], text_document(int(argv[3]) if len(argv) > 3 else 300))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
