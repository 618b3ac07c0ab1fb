#!/usr/bin/env python3
"""Builds the help pages data/hilfe/<Thema>.rtf from tools/help_src/<Thema>.txt.

The sources are UTF-8 plain text with a tiny markup:
    = Überschrift          the page heading (large, bold)
    == Zwischentitel       a section heading (bold)
    - Punkt                a bullet line
    **fett**  //kursiv//   inline emphasis
    (blank line)           ends a paragraph; other line breaks are joined
The output is RTF with Windows-1252 escapes and CR LF line ends, the form
the help screen reads. Run it after editing a source:  tools/gen_help.py
"""
import os
import re
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "tools", "help_src")
OUT = os.path.join(ROOT, "data", "hilfe")

HEADER = (r"{\rtf1\ansi\ansicpg1252\deff0"
          r"{\fonttbl{\f0\fswiss\fcharset0 Verdana;}}"
          r"{\colortbl;\red0\green0\blue0;\red0\green0\blue128;}"
          r"\viewkind4\uc1")
BODY_SIZE = 20       # half points: 10 pt body text
HEADING_SIZE = 32
SECTION_SIZE = 24
WRAP = 78


class Writer:
    """Collects RTF and breaks lines only at spaces of the text itself, so a
    break never splits a control word (RTF ignores the CR LF, not the space)."""

    def __init__(self):
        self.lines = []
        self.line = ""

    def ctrl(self, s):
        self.line += s

    def text(self, s):
        for ch in s:
            if ch == " " and len(self.line) >= WRAP:
                self.line += " "
                self.newline()
            else:
                self.line += escape(ch)

    def newline(self):
        self.lines.append(self.line)
        self.line = ""

    def result(self):
        if self.line:
            self.newline()
        return "\r\n".join(self.lines) + "\r\n"


def escape(ch):
    if ch in "\\{}":
        return "\\" + ch
    code = ord(ch)
    if 0x20 <= code < 0x7F:
        return ch
    try:
        byte = ch.encode("cp1252")
        return "\\'%02x" % byte[0]
    except UnicodeEncodeError:
        pass
    # Outside Windows-1252: a \u escape with '?' for readers without Unicode.
    units = ch.encode("utf-16-le")
    out = ""
    for i in range(0, len(units), 2):
        v = int.from_bytes(units[i:i + 2], "little")
        out += "\\u%d?" % (v - 65536 if v > 32767 else v)
    return out


INLINE = re.compile(r"(\*\*.+?\*\*|//.+?//)")


def inline(w, s):
    for part in INLINE.split(s):
        if not part:
            continue
        if part.startswith("**") and part.endswith("**") and len(part) > 4:
            w.ctrl(r"{\b ")
            w.text(part[2:-2])
            w.ctrl("}")
        elif part.startswith("//") and part.endswith("//") and len(part) > 4:
            w.ctrl(r"{\i ")
            w.text(part[2:-2])
            w.ctrl("}")
        else:
            w.text(part)


def blocks(source):
    """Yields (kind, text): heading, section, bullet or para."""
    para = []
    for raw in source.splitlines():
        line = raw.strip()
        if not line or line.startswith("=") or line.startswith("- "):
            if para:
                yield "para", " ".join(para)
                para = []
        if not line:
            continue
        if line.startswith("== "):
            yield "section", line[3:].strip()
        elif line.startswith("= "):
            yield "heading", line[2:].strip()
        elif line.startswith("- "):
            yield "bullet", line[2:].strip()
        else:
            para.append(line)
    if para:
        yield "para", " ".join(para)


def convert(source):
    w = Writer()
    w.ctrl(HEADER)
    w.newline()
    for kind, text in blocks(source):
        if kind == "heading":
            w.ctrl(r"\pard\sa200\cf2\b\fs%d " % HEADING_SIZE)
            w.text(text)
            w.ctrl(r"\cf0\b0\fs%d\par" % BODY_SIZE)
        elif kind == "section":
            w.ctrl(r"\pard\sb120\sa60\b\fs%d " % SECTION_SIZE)
            w.text(text)
            w.ctrl(r"\b0\fs%d\par" % BODY_SIZE)
        elif kind == "bullet":
            w.ctrl(r"\pard\fi-240\li240\sa60\fs%d \bullet\tab " % BODY_SIZE)
            inline(w, text)
            w.ctrl(r"\par")
        else:
            w.ctrl(r"\pard\sa120\fs%d " % BODY_SIZE)
            inline(w, text)
            w.ctrl(r"\par")
        w.newline()
    w.ctrl("}")
    return w.result()


def write_atomic(path, data):
    folder = os.path.dirname(path)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".gen_help.")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        # mkstemp creates the file private; the pages are ordinary data files.
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sorted(n for n in os.listdir(SRC) if n.endswith(".txt"))
    if not names:
        sys.exit("no help sources in " + SRC)
    for name in names:
        with open(os.path.join(SRC, name), encoding="utf-8") as f:
            rtf = convert(f.read())
        target = os.path.join(OUT, name[:-4] + ".rtf")
        # The RTF itself is pure ASCII: every other character is escaped.
        write_atomic(target, rtf.encode("ascii"))
        print("wrote", os.path.relpath(target, ROOT))


if __name__ == "__main__":
    main()
