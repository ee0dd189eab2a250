#!/usr/bin/python3
"""Writes the workbook and statistics-file twins of survey.csv, and the odd workbooks that
the reader tests refuse. Run with Debian's python3 (python3-openpyxl, python3-odf) and the
readstat command (package readstat) from this folder; the files it writes are kept in the
repository, so the tests need none of these tools."""
import csv
import datetime
import json
import os
import re
import struct
import subprocess
import tempfile
import zipfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904, CALENDAR_WINDOWS_1900, to_excel
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import CoveredTableCell, Table, TableCell, TableRow
from odf.text import P

HERE = os.path.dirname(os.path.abspath(__file__))
ORIGIN = datetime.datetime(1899, 12, 30)

# The table every twin holds: a name line, names, numbers, a column of group words with a
# missing value, a date (as its serial number), a flag and a computed column.
with open(os.path.join(HERE, "survey.csv"), newline="") as f:
    ROWS = list(csv.reader(f))
HEADER, DATA = ROWS[0], ROWS[1:]
GROUPS = {"north": 1, "south": 2}


def number(text):
    value = float(text)
    return int(value) if value.is_integer() else value


def write_xlsx(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Survey"
    sheet.append(HEADER)
    formulas = {}
    for r, row in enumerate(DATA, start=2):
        name, height, weight, group, joined, member, plus = row
        sheet.append([name, number(height), number(weight), group or None,
                      ORIGIN + datetime.timedelta(days=float(joined)), member == "1",
                      "=B%d+1" % r])
        formulas["B%d+1" % r] = plus
    notes = book.create_sheet("Notes")
    notes.append(["source", "made up"])
    book.create_sheet("Empty")
    book.save(path)
    add_cached_results(path, formulas)


INLINE = re.compile(r'(<c r="\w+"[^>]*?) t="inlineStr"><is><t[^>]*>(.*?)</t></is></c>')


def add_cached_results(path, formulas):
    """Gives each formula the cached result a spreadsheet program would have stored, and keeps
    the text in a shared strings part as spreadsheet programs do. The relationships keep the
    absolute part names that this writer gives them."""
    with zipfile.ZipFile(path) as source:
        entries = [(info, source.read(info)) for info in source.infolist()]
    strings = []

    def shared(match):
        strings.append(match.group(2))
        return '%s t="s"><v>%d</v></c>' % (match.group(1), len(strings) - 1)

    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for info, data in entries:
            text = data.decode()
            if info.filename.startswith("xl/worksheets/sheet"):
                text = INLINE.sub(shared, text)
                for formula, result in formulas.items():
                    text = re.sub(r"<f>%s</f>(<v\s*/>|<v></v>)?" % re.escape(formula),
                                  "<f>%s</f><v>%s</v>" % (formula, result), text)
            elif info.filename == "xl/_rels/workbook.xml.rels":
                text = text.replace("</Relationships>", '<Relationship Type="http://schemas.'
                                    'openxmlformats.org/officeDocument/2006/relationships/'
                                    'sharedStrings" Target="/xl/sharedStrings.xml" Id="rIdS"/>'
                                    "</Relationships>")
            elif info.filename == "[Content_Types].xml":
                text = text.replace("</Types>", '<Override PartName="/xl/sharedStrings.xml" '
                                    'ContentType="application/vnd.openxmlformats-officedocument.'
                                    'spreadsheetml.sharedStrings+xml"/></Types>')
            target.writestr(info, text.encode())
        items = "".join("<si><t>%s</t></si>" % t for t in strings)
        target.writestr("xl/sharedStrings.xml",
                        '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                        'count="%d" uniqueCount="%d">%s</sst>' % (len(strings), len(strings), items))


def ods_cell(value, kind):
    if kind == "string":
        cell = TableCell(valuetype="string")
        cell.addElement(P(text=value))
    elif kind == "empty":
        cell = TableCell()
    elif kind == "date":
        day = ORIGIN + datetime.timedelta(days=float(value))
        cell = TableCell(valuetype="date", datevalue=day.isoformat())
    elif kind == "boolean":
        cell = TableCell(valuetype="boolean", booleanvalue="true" if value == "1" else "false")
    else:
        cell = TableCell(valuetype="float", value=value)
    return cell


def write_ods(path):
    doc = OpenDocumentSpreadsheet()
    survey = Table(name="Survey")
    header = TableRow()
    for title in HEADER:
        header.addElement(ods_cell(title, "string"))
    survey.addElement(header)
    for r, row in enumerate(DATA, start=2):
        name, height, weight, group, joined, member, plus = row
        line = TableRow()
        line.addElement(ods_cell(name, "string"))
        line.addElement(ods_cell(height, "float"))
        line.addElement(ods_cell(weight, "float"))
        line.addElement(ods_cell(group, "string") if group else ods_cell("", "empty"))
        line.addElement(ods_cell(joined, "date"))
        line.addElement(ods_cell(member, "boolean"))
        formula = TableCell(valuetype="float", value=plus, formula="of:=[.B%d]+1" % r)
        line.addElement(formula)
        survey.addElement(line)
    doc.spreadsheet.addElement(Table(name="Cover"))
    doc.spreadsheet.addElement(survey)
    doc.save(path)


def write_statistics(path, kind):
    """Through readstat's CSV conversion: group as a labelled number whose missing value is 99
    (user missing in .sav; .dta has only the system missing value)."""
    variables = [{"type": "STRING", "name": "name"}]
    for title in HEADER[1:]:
        variable = {"type": "NUMERIC", "name": title}
        if title == "group":
            variable["categories"] = [{"code": c, "label": l} for l, c in GROUPS.items()]
        if title == "group" and kind == "SPSS":
            variable["missing"] = {"type": "DISCRETE", "values": [99]}
        variables.append(variable)
    with tempfile.TemporaryDirectory() as scratch:
        data = os.path.join(scratch, "data.csv")
        meta = os.path.join(scratch, "meta.json")
        with open(data, "w", newline="") as f:
            out = csv.writer(f, quoting=csv.QUOTE_NONNUMERIC)
            out.writerow(HEADER)
            for row in DATA:
                name, height, weight, group, joined, member, plus = row
                code = str(GROUPS[group]) if group else "99" if kind == "SPSS" else ""
                out.writerow([name] + [number(v) if v else "" for v in
                                       (height, weight, code, joined, member, plus)])
        with open(meta, "w") as f:
            json.dump({"type": kind, "variables": variables}, f)
        if os.path.exists(path):
            os.remove(path)
        subprocess.run(["readstat", data, meta, path], check=True, stdout=subprocess.DEVNULL)


def write_inline_strings(path):
    """A workbook as this writer leaves it, its text inline in the cells; one cell's text is
    rich (in runs, one of them bold) and carries a phonetic reading, which is not its text."""
    book = openpyxl.Workbook()
    book.active.append(["name", "x"])
    book.active.append(["a & b", 1])
    book.active.append(["rich", 2])
    book.save(path)
    edit_sheets(path, lambda sheet: sheet.replace(
        b"<is><t>rich</t></is>", b"<is><r><t>bo</t></r><r><rPr><b/></rPr><t>ld</t></r>"
        b"<rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is>"))


def edit_sheets(path, edit):
    """Rewrites the sheets of a workbook package with edit (bytes to bytes)."""
    with zipfile.ZipFile(path) as source:
        entries = [(info, source.read(info)) for info in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for info, data in entries:
            if info.filename.startswith("xl/worksheets/sheet"):
                data = edit(data)
            target.writestr(info, data)


FORMULA_CELLS = (
    '<row r="1"><c r="A1" t="inlineStr"><is><t>truth</t></is></c>'
    '<c r="B1" t="b"><f>1&lt;2</f><v>1</v></c>'
    '<c r="C1" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>'
    '<c r="D1"><f t="shared" ref="D1:D2" si="0">ROW()*2</f><v>2</v></c></row>'
    '<row r="2"><c r="A2" t="inlineStr"><is><t>more</t></is></c>'
    '<c r="B2" t="b"><f>1&gt;2</f><v>0</v></c>'
    '<c r="C2" t="e"><f>1/0</f><v>#DIV/0!</v></c>'
    '<c r="D2"><f t="shared" si="0"/><v>4</v></c></row>')


def write_formula_results(path):
    """Formulas with their stored results as a spreadsheet program leaves them: truth values,
    text, an error, and a formula shared down a column."""
    book = openpyxl.Workbook()
    book.active["A1"] = "x"
    book.save(path)
    edit_sheets(path, lambda sheet: re.sub(
        rb"<sheetData>.*</sheetData>", b"<sheetData>" + FORMULA_CELLS.encode() + b"</sheetData>",
        sheet))


def write_cell_kinds(path):
    """The kinds of .ods cells that need more than a number or a text: truth values,
    percentages, currencies, times, formulas' cached text and truth values, a row repeated
    with its values, and a merged cell whose covered neighbour still counts as a column."""
    doc = OpenDocumentSpreadsheet()
    table = Table(name="Kinds")

    def row(cells, repeated=None):
        line = TableRow(numberrowsrepeated=repeated) if repeated else TableRow()
        for cell in cells:
            line.addElement(cell)
        table.addElement(line)

    def text(value, **attributes):
        cell = TableCell(valuetype="string", **attributes)
        cell.addElement(P(text=value))
        return cell

    row([text("truth"), ods_cell("1", "boolean"), ods_cell("0", "boolean")])
    row([text("money"), TableCell(valuetype="percentage", value="0.25"),
         TableCell(valuetype="currency", currency="EUR", value="3.5")])
    truth = TableCell(valuetype="boolean", booleanvalue="true", formula="of:=1<2")
    truth.addElement(P(text="TRUE"))
    row([text("formula"), text("xy", formula='of:="x"&"y"'), truth])
    row([text("twice"), ods_cell("7", "float"),
         TableCell(valuetype="time", timevalue="PT12H00M00S")], repeated=2)
    row([text("merged", numbercolumnsspanned=2), CoveredTableCell(), text("after")])
    doc.spreadsheet.addElement(table)
    doc.save(path)


def write_iso_dates(path, epoch):
    """Dates, a date and time, a time of day and a time to the quarter second written as
    ISO 8601 text (as this writer does when asked; once with a space between date and time),
    each beside the serial number that a spreadsheet program would store for it; one date cell
    holds a text that is no date."""
    book = openpyxl.Workbook()
    book.iso_dates = True
    book.epoch = epoch
    for label, moment in (("noon", datetime.datetime(2024, 3, 1, 12)),
                          ("day", datetime.date(2023, 3, 17)),
                          ("time", datetime.time(18, 30, 15)),
                          ("fraction", datetime.datetime(2024, 2, 29, 23, 59, 59, 250000))):
        book.active.append([label, moment, to_excel(moment, epoch)])
    spaced = datetime.datetime(2024, 3, 1, 12)
    book.active.append(["spaced", str(spaced), to_excel(spaced, epoch)])
    book.active.append(["text", "soon"])
    book.save(path)
    edit_sheets(path, lambda sheet: re.sub(
        rb't="inlineStr"><is><t>(soon|2024-03-01 12:00:00)</t></is>', rb't="d"><v>\1</v>', sheet))


def write_repeated_row(path, cell, repeat):
    """A small file whose one row is repeated over many rows of a sheet."""
    doc = OpenDocumentSpreadsheet()
    table = Table(name="Repeated")
    row = TableRow(numberrowsrepeated=repeat)
    row.addElement(cell)
    table.addElement(row)
    doc.spreadsheet.addElement(table)
    doc.save(path)


def write_repeated_rows():
    """Rows repeated beyond the limits: 16 numbers over every row of a sheet (far more cells
    than a table may hold), and a long text over 100,000 rows (few cells, but the rows written
    out would take too much memory)."""
    write_repeated_row(os.path.join(HERE, "repeated_rows.ods"),
                       TableCell(valuetype="float", value="1", numbercolumnsrepeated=16), 1048576)
    long_text = TableCell(valuetype="string")
    long_text.addElement(P(text="x" * 1000))
    write_repeated_row(os.path.join(HERE, "repeated_text.ods"), long_text, 100000)


def write_disagreeing_package(source, path):
    """A package whose list of parts names a part differently from the part's own header."""
    with open(source, "rb") as f:
        data = f.read()
    at = data.rindex(b"xl/workbook.xml")
    with open(path, "wb") as f:
        f.write(data[:at] + b"xl/workbooc.xml" + data[at + len(b"xl/workbook.xml"):])


def write_lying_size(source, path):
    """A package whose list of parts says that one part is packed into almost 4 GiB."""
    data = bytearray(open(source, "rb").read())
    entry = data.rindex(b"PK\x01\x02", 0, data.rindex(b"[Content_Types].xml"))
    data[entry + 20:entry + 24] = struct.pack("<I", 0xFFFFFF00)  # the packed size
    with open(path, "wb") as f:
        f.write(data)


def write_odd_workbooks():
    write_inline_strings(os.path.join(HERE, "inline_strings.xlsx"))
    write_cell_kinds(os.path.join(HERE, "cell_kinds.ods"))
    write_formula_results(os.path.join(HERE, "formula_results.xlsx"))
    blank = openpyxl.Workbook()
    blank.create_sheet("Second")
    blank.save(os.path.join(HERE, "no_cells.xlsx"))
    far = openpyxl.Workbook()
    far.active["A1"] = 1
    far.active["XFD1048576"] = 2
    far.save(os.path.join(HERE, "far_cell.xlsx"))
    add_cached_results(os.path.join(HERE, "no_cells.xlsx"), {})
    write_disagreeing_package(os.path.join(HERE, "no_cells.xlsx"),
                              os.path.join(HERE, "disagreeing.xlsx"))
    write_lying_size(os.path.join(HERE, "no_cells.xlsx"), os.path.join(HERE, "lying_size.xlsx"))
    add_cached_results(os.path.join(HERE, "far_cell.xlsx"), {})
    write_iso_dates(os.path.join(HERE, "iso_dates.xlsx"), CALENDAR_WINDOWS_1900)
    write_iso_dates(os.path.join(HERE, "iso_dates_1904.xlsx"), CALENDAR_MAC_1904)
    write_repeated_rows()


write_xlsx(os.path.join(HERE, "survey.xlsx"))
write_ods(os.path.join(HERE, "survey.ods"))
write_statistics(os.path.join(HERE, "survey.sav"), "SPSS")
write_statistics(os.path.join(HERE, "survey.dta"), "STATA")
write_odd_workbooks()
