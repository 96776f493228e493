#!/usr/bin/python3
"""Reads a material norms file as a supplier's spreadsheet would: an .xlsx
workbook with openpyxl, a .csv file with the csv module. Prints what the
export tests check, one fact per line, then one line per row with its cells
apart by tabs: a number as "n:<value>", a text as "t:<text>", an empty cell
as nothing."""
import csv
import sys

path = sys.argv[1]


def cell_text(value):
    if value is None or value == "":
        return ""
    if isinstance(value, (int, float)):
        return "n:" + repr(float(value))
    return "t:" + str(value)


def print_rows(rows):
    for row in rows:
        cells = [cell_text(v) for v in row]
        while cells and cells[-1] == "":
            cells.pop()
        print("row\t" + "\t".join(cells))


if path.lower().endswith(".csv"):
    with open(path, "rb") as raw:
        data = raw.read()
    print("bom", data.startswith(b"\xef\xbb\xbf"))
    print("crlf", data.count(b"\r\n") == data.count(b"\n"))
    text = data.decode("utf-8-sig")
    rows = []
    for row in csv.reader(text.splitlines(), delimiter=";"):
        parsed = []
        for field in row:
            try:
                parsed.append(float(field.replace(",", ".")) if field and field[0] in "-0123456789" else field)
            except ValueError:
                parsed.append(field)
        rows.append(parsed)
    print_rows(rows)
else:
    import openpyxl

    book = openpyxl.load_workbook(path)
    print("sheets", "|".join(book.sheetnames))
    print("title", book.properties.title)
    sheet = book.worksheets[0]
    print("freeze", sheet.freeze_panes)
    print("filter", sheet.auto_filter.ref)
    formats = sorted({c.number_format for row in sheet.iter_rows() for c in row
                      if isinstance(c.value, (int, float))})
    print("formats", "|".join(formats))
    print_rows(sheet.iter_rows(values_only=True))
