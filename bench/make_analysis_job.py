"""Writes a translation job of text files with the repetition real jobs have.

Usage: make_analysis_job.py FOLDER FILES [WORDS_PER_FILE] [txt|docx]

Each file is made of sentences of 6 to 24 words from a vocabulary of 20,000 made-up words
(drawn so that some words are common, as in real text). Of the sentences, about 15% repeat a
sentence of a shared pool (boilerplate, exact repetitions within and across files), 20% are a
pool sentence with one to six words changed (fuzzy matches of every band), and the rest are
new. Paragraphs hold one to four sentences. The same arguments write the same files, as
plain text or as word-processing documents with the same text, marked up as a word processor
writes it (runs of a few words with their size and language).
"""
import itertools
import os
import random
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_docx  # noqa: E402  (the folder of this script)

folder, files = sys.argv[1], int(sys.argv[2])
words_per_file = int(sys.argv[3]) if len(sys.argv) > 3 else 500
as_docx = len(sys.argv) > 4 and sys.argv[4] == "docx"
rng = random.Random(1)
letters = "abcdefghijklmnopqrstuvwxyz"
vocabulary = ["".join(rng.choice(letters) for _ in range(rng.randint(2, 10))) for _ in range(20000)]
cumulative = list(itertools.accumulate(1.0 / (rank + 10) for rank in range(len(vocabulary))))


def sentence():
    words = rng.choices(vocabulary, cum_weights=cumulative, k=rng.randint(6, 24))
    words[0] = words[0].capitalize()
    return " ".join(words) + rng.choice(".....?!")


pool = [sentence() for _ in range(3000)]


def variant(text):
    words = text[:-1].split(" ")
    for _ in range(rng.randint(1, 6)):
        words[rng.randrange(len(words))] = rng.choice(vocabulary)
    return " ".join(words) + text[-1]


markup = random.Random(2)  # its own draws, so the text is the same in both forms
RUN_PROPERTIES = '<w:rPr>{}<w:sz w:val="22"/><w:lang w:val="en-GB"/></w:rPr>'


def runs(text):
    """The paragraph in runs of two to twelve words, some bold or italic, marked up as a word
    processor writes them: about 29 bytes of document.xml a word, where the word-processing
    samples have 11 to 37."""
    words, pieces = text.split(" "), []
    while words:
        count = markup.randint(2, 12)
        chunk, words = " ".join(words[:count]) + (" " if len(words) > count else ""), words[count:]
        style = markup.choice(["", "", "", "<w:b/>", "<w:i/>"])
        pieces.append(f'<w:r w:rsidR="00{markup.randrange(16**6):06X}">{RUN_PROPERTIES.format(style)}'
                      f'<w:t xml:space="preserve">{escape(chunk)}</w:t></w:r>')
    return "".join(pieces)


def write_docx(path, paragraphs):
    body = [f'<w:p w:rsidR="00{markup.randrange(16**6):06X}"><w:pPr><w:spacing w:after="120"/></w:pPr>{runs(text)}</w:p>'
            for text in paragraphs]
    parts = {"word/document.xml": make_docx.story_part("document", ["<w:body>"] + body + ["</w:body>"])}
    make_docx.write(path, make_docx.package(parts, 1, 0))


os.makedirs(folder, exist_ok=True)
for number in range(files):
    paragraphs, paragraph, words = [], [], 0
    while words < words_per_file:
        roll = rng.random()
        text = rng.choice(pool) if roll < 0.15 else variant(rng.choice(pool)) if roll < 0.35 else sentence()
        paragraph.append(text)
        words += text.count(" ") + 1
        if len(paragraph) >= rng.randint(1, 4):
            paragraphs.append(" ".join(paragraph))
            paragraph = []
    if paragraph:
        paragraphs.append(" ".join(paragraph))
    if as_docx:
        write_docx(os.path.join(folder, "file%05d.docx" % number), paragraphs)
    else:
        with open(os.path.join(folder, "file%05d.txt" % number), "w") as out:
            out.write("\n".join(paragraphs) + "\n")
