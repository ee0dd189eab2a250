#!/usr/bin/python3
"""Writes the tables that tableload_bench opens: a 2,000 x 20 .xlsx and .sav (a name line and
2,000 lines of numbers) and a .ods of 5,000 x 20 = 100,000 cells, into the folder given (by
default bench_tables). Needs Debian's python3-odf and the readstat command."""
import csv
import json
import os
import subprocess
import sys

from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow
from odf.text import P

folder = sys.argv[1] if len(sys.argv) > 1 else "bench_tables"
os.makedirs(folder, exist_ok=True)


def value(i, j):
    return round(((i * 7919 + j * 104729) % 100000) / 7.0, 6)


def write_readstat(lines, columns):
    data = os.path.join(folder, "numbers.csv")
    meta = os.path.join(folder, "numbers.json")
    with open(data, "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["v%d" % j for j in range(columns)])
        for i in range(lines):
            out.writerow([value(i, j) for j in range(columns)])
    with open(meta, "w") as f:
        json.dump({"type": "SPSS", "variables": [{"type": "NUMERIC", "name": "v%d" % j}
                                                 for j in range(columns)]}, f)
    sav = os.path.join(folder, "table.sav")
    xlsx = os.path.join(folder, "table.xlsx")
    for target in (sav, xlsx):
        if os.path.exists(target):
            os.remove(target)
    subprocess.run(["readstat", data, meta, sav], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["readstat", sav, xlsx], check=True, stdout=subprocess.DEVNULL)


def write_ods(lines, columns):
    doc = OpenDocumentSpreadsheet()
    table = Table(name="Numbers")
    for i in range(lines):
        row = TableRow()
        for j in range(columns):
            row.addElement(TableCell(valuetype="float", value=value(i, j)))
        table.addElement(row)
    doc.spreadsheet.addElement(table)
    doc.save(os.path.join(folder, "table.ods"))


write_readstat(2000, 20)
write_ods(5000, 20)
