#!/usr/bin/env python3
"""Writes the hostile inputs of bench/hostile_inputs.sh: small files that describe hours of work
or gigabytes of memory. Python's zipfile and zlib alone, plus a hand-written zip where the
archive must lie about itself.

  make_hostile.py FOLDER NAME     writes FOLDER/<file> for the case NAME and prints its path
  make_hostile.py run SECONDS CMD runs CMD, killed with its process group after SECONDS
"""
import os, signal, struct, subprocess, sys, zipfile, zlib

W = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
     'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
     'xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:v="urn:schemas-microsoft-com:vml"')
S = ('xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
     'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
P = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
     'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
     'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
CT = ('<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
      '<Default Extension="xml" ContentType="application/xml"/>'
      '<Override PartName="/{main}" ContentType="application/vnd.openxmlformats-officedocument.{kind}.main+xml"/>'
      '</Types>')


def rels(items):
    body = "".join(f'<Relationship Id="{i}" Type="{REL}{t}" Target="{target}"/>' for i, t, target in items)
    return f'<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">{body}</Relationships>'


def package(main, kind, parts):
    """An Office Open XML package as bytes: parts is {name: bytes or str}."""
    from io import BytesIO
    out = BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CT.format(main=main, kind=kind))
        z.writestr("_rels/.rels", rels([("rId1", "officeDocument", main)]))
        for name, data in parts.items():
            z.writestr(name, data)
    return out.getvalue()


def docx(body, rel_items=(), parts=None):
    all_parts = {"word/document.xml": f'<w:document {W}><w:body>{body}</w:body></w:document>',
                 "word/_rels/document.xml.rels": rels(rel_items)}
    all_parts.update(parts or {})
    return package("word/document.xml", "wordprocessingml.document", all_parts)


def raw_zip(entries):
    """entries: (name, method, data_or_offset, compressed_size, size, crc); data_or_offset as an
    int reuses the local header written at that offset."""
    body, directory = b"", b""
    for name, method, data, csize, size, crc in entries:
        name = name.encode()
        if isinstance(data, int):
            offset = data
        else:
            offset = len(body)
            body += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0, crc, len(data), size, len(name), 0)
            body += name + data
        directory += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0, crc, csize, size,
                                 len(name), 0, 0, 0, 0, 0, offset) + name
    count = len(entries)
    return body + directory + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, len(directory), len(body), 0)


def deflate(data):
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    return compressor.compress(data) + compressor.flush()


def raw_docx(document_xml_entries):
    """A docx whose word/document.xml (and further entries) come from raw_zip entries."""
    ct = CT.format(main="word/document.xml", kind="wordprocessingml.document").encode()
    top = rels([("rId1", "officeDocument", "word/document.xml")]).encode()
    plain = [(n, 0, d, len(d), len(d), zlib.crc32(d)) for n, d in (("[Content_Types].xml", ct), ("_rels/.rels", top))]
    return raw_zip(plain + document_xml_entries)


def zip_padding():
    # 500 MB of blanks in the body deflate to about 0.5 MB; zeros after the stream make the
    # declared compressed size look like a ratio under 1000.
    xml = (f'<w:document {W}><w:body><w:p><w:r><w:t>x</w:t></w:r></w:p>'.encode() + b" " * (500 << 20) +
           b"</w:body></w:document>")
    stream = deflate(xml)
    padded = stream + b"\0" * (len(xml) // 900 - len(stream))
    return raw_docx([("word/document.xml", 8, padded, len(padded), len(xml), zlib.crc32(xml))])


def zip_overlap():
    # One 100 MB slide stored once, listed as 40 slides whose entries all point at it.
    slide = (f'<p:sld {P}><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/><p:sp><p:nvSpPr><p:cNvPr id="2" name="t"/>'
             '<p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>').encode()
    slide += b"word " * (20 << 20) + b"</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>"
    count = 40
    ids = "".join(f'<p:sldId id="{256 + i}" r:id="rId{i + 2}"/>' for i in range(count))
    presentation = f'<p:presentation {P}><p:sldIdLst>{ids}</p:sldIdLst></p:presentation>'.encode()
    relations = rels([(f"rId{i + 2}", "slide", f"slides/slide{i + 1}.xml") for i in range(count)]).encode()
    ct = CT.format(main="ppt/presentation.xml", kind="presentationml.presentation").encode()
    top = rels([("rId1", "officeDocument", "ppt/presentation.xml")]).encode()
    entries = [(n, 0, d, len(d), len(d), zlib.crc32(d)) for n, d in
               (("[Content_Types].xml", ct), ("_rels/.rels", top), ("ppt/presentation.xml", presentation),
                ("ppt/_rels/presentation.xml.rels", relations))]
    stream, crc = deflate(slide), zlib.crc32(slide)
    entries.append(("ppt/slides/slide1.xml", 8, stream, len(stream), len(slide), crc))
    offset = len(raw_zip(entries[:-1])) - 22 - sum(46 + len(e[0]) for e in entries[:-1])  # the slide's local header
    entries += [(f"ppt/slides/slide{i + 1}.xml", 8, offset, len(stream), len(slide), crc) for i in range(1, count)]
    return raw_zip(entries)


def xml_declarations():
    count = 100_000
    declarations = " ".join(f'xmlns:p{i}="urn:p{i}"' for i in range(count))
    body = "".join(f'<w:p p{i}:a="1"><w:r><w:t>w</w:t></w:r></w:p>' for i in range(count))
    return docx("", parts={"word/document.xml": f'<w:document {W} {declarations}><w:body>{body}</w:body></w:document>'})


def nested_objects():
    # Two references per level to one embedded document, 30 levels deep.
    inner = docx("<w:p><w:r><w:t>bottom</w:t></w:r></w:p>")
    for _ in range(30):
        ole = ('<w:p><w:r><w:object><v:shape/><o:OLEObject Type="Embed" ProgID="Word.Document.12" r:id="rE"/>'
               '</w:object></w:r></w:p>')
        inner = docx(ole * 2, [("rE", "package", "embeddings/inner.docx")], {"word/embeddings/inner.docx": inner})
    return inner


def shared_string():
    rows = "".join(f'<row r="{r}"><c r="A{r}" t="s"><v>0</v></c></row>' for r in range(1, 20_001))
    return package("xl/workbook.xml", "spreadsheetml.sheet", {
        "xl/workbook.xml": f'<workbook {S}><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>',
        "xl/_rels/workbook.xml.rels": rels([("rId1", "worksheet", "worksheets/sheet1.xml"),
                                            ("rId2", "sharedStrings", "sharedStrings.xml")]),
        "xl/worksheets/sheet1.xml": f'<worksheet {S}><sheetData>{rows}</sheetData></worksheet>',
        "xl/sharedStrings.xml": f'<sst {S}><si><t>{"words " * 5000}</t></si></sst>'})


def slide_references():
    ids = "".join(f'<p:sldId id="{256 + i}" r:id="rId2"/>' for i in range(2000))
    slide = (f'<p:sld {P}><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/><p:sp><p:nvSpPr><p:cNvPr id="2" name="t"/>'
             '<p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>'
             + "word " * (1 << 18) + '</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>')
    return package("ppt/presentation.xml", "presentationml.presentation", {
        "ppt/presentation.xml": f'<p:presentation {P}><p:sldIdLst>{ids}</p:sldIdLst></p:presentation>',
        "ppt/_rels/presentation.xml.rels": rels([("rId2", "slide", "slides/slide1.xml")]),
        "ppt/slides/slide1.xml": slide})


def shared_header():
    section = '<w:p><w:pPr><w:sectPr><w:headerReference w:type="default" r:id="rH"/></w:sectPr></w:pPr></w:p>'
    header = f'<w:hdr {W}><w:p><w:r><w:t>{"word " * (1 << 18)}</w:t></w:r></w:p></w:hdr>'
    return docx(section * 20_000, [("rH", "header", "header1.xml")], {"word/header1.xml": header})


CASES = {
    "zip-padding.docx": zip_padding,
    "zip-overlap.pptx": zip_overlap,
    "html-breaks.html": lambda: b"<br>" * (5 << 20),
    "html-comments.html": lambda: b"x<!--c-->" * ((4 << 20) // 9),
    "xml-declarations.docx": xml_declarations,
    "nested-objects.docx": nested_objects,
    "shared-string.xlsx": shared_string,
    "slide-references.pptx": slide_references,
    "shared-header.docx": shared_header,
}
SPARSE = {"sparse.html": (2 << 30) - (1 << 20), "sparse.docx": (2 << 30) - (1 << 20)}


def run(seconds, command):
    process = subprocess.Popen(command, start_new_session=True, stdout=subprocess.DEVNULL)
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return 124


def main():
    if sys.argv[1] == "run":
        sys.exit(run(float(sys.argv[2]), sys.argv[3:]))
    folder, name = sys.argv[1], sys.argv[2]
    path = os.path.join(folder, name)
    if name in SPARSE:
        with open(path, "wb") as f:
            f.truncate(SPARSE[name])
    else:
        data = CASES[name]()
        with open(path, "wb") as f:
            f.write(data.encode() if isinstance(data, str) else data)
    print(path)


if __name__ == "__main__":
    main()
