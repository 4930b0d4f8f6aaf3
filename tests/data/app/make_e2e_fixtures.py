#!/usr/bin/env python3
"""Files of the end-to-end run of the program (tests/app/e2e.sh), written from descriptions and
rules, independent of the program.

  e2e.bxr          the data set "none" of ../reports/report_fixtures.txt as a data-set file
                   (../dataset/bxrfile.py writes it field by field)
  e2e_data.csv     its export "データのみ": the attribute names, then one line per record with
                   every set value as FormatNumber(value, -1) shows it (../common/make_format_number.py),
                   every non-empty cell between double quotes, LF line ends, code page 932
  e2e_book.golden  dumpBook of the output workbook after the two analyses of the run: the basic
                   data report and the frequency distribution of 性別, as
                   ../reports/make_report_goldens.py lays their sheets out, each sheet named after
                   its result's title, its column 1 3000 wide (code page 932)

Run from this folder: python3 make_e2e_fixtures.py
"""
import contextlib
import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "dataset"))
sys.path.insert(0, os.path.join(HERE, "..", "reports"))
sys.path.insert(0, os.path.join(HERE, "..", "common"))

import bxrfile  # noqa: E402
import make_report_goldens as reports  # noqa: E402
with contextlib.redirect_stdout(io.StringIO()):
    import make_format_number as fmt  # noqa: E402


def ole(d):
    """A fixture date (y, m, d) as the file stores it; (-1, -1, -1) is an invalid date."""
    if d == (-1, -1, -1):
        return (1, 0.0)
    return (0, bxrfile.ole_date(*d))


def to_file(ds):
    (name, organisation), (start, end) = ds.survey, ds.period
    method, years, months, other, no_period = ds.payment
    area, size, unit, date, memo = ds.population
    sampling_method, frame, sampling_memo = ds.sampling
    required, rate, drawn, collected = ds.counts
    overview = {
        "surveyName": name, "surveyOrganisation": organisation,
        "periodFrom": ole(start), "periodTo": ole(end),
        "surveyMethod": ds.form[0], "paymentVehicle": ds.form[1],
        "paymentMethod": method, "paymentYears": years, "paymentMonths": months,
        "noPaymentPeriod": no_period, "paymentOther": other,
        "populationArea": area, "populationSize": size, "populationUnit": unit,
        "populationDate": ole(date), "populationMemo": memo,
        "samplingMethod": sampling_method, "samplingFrame": frame,
        "requiredResponses": required, "expectedRate": rate, "drawnCount": drawn,
        "samplingMemo": sampling_memo, "collectedCount": collected, "inputSampleCount": 0.0,
    }
    attributes = []
    for a in ds.attributes:
        attributes.append({
            "name": a.name, "kind": a.kind, "unit": a.unit,
            "items": [(code, value, label, exclude) for label, code, value, exclude in a.items],
            "values": list(a.values),
        })
    return {
        "overview": overview, "type": ds.type, "wtp": None, "recordCount": ds.records,
        "attributes": attributes, "recordNumbers": list(range(1, ds.records + 1)),
        "populations": [{"name": n, "unit": u, "source": s, "memo": m,
                         "classes": [(f, c) for c, f in classes]}
                        for n, u, s, m, classes in ds.statistics],
    }


def csv_field(text):
    return '"' + text + '"' if text else ""


def data_csv(ds):
    lines = [",".join(csv_field(a.name) for a in ds.attributes)]
    for r in range(ds.records):
        lines.append(",".join(csv_field("" if a.values[r] is None else fmt.format_number(a.values[r], -1))
                              for a in ds.attributes))
    return "".join(line + "\n" for line in lines)


def book(ds):
    ref = reports.read_reference(os.path.join(HERE, "..", "reports", "reference.txt"))
    sheets = [("基本統計-基礎データ", reports.basic_report(ds, [("mode", "0")], ref)),
              ("基本統計-度数分布", reports.frequency_report(ds, [("mode", "0"), ("choose", "性別")], ref, None))]
    out = []
    for i, (title, sheet) in enumerate(sheets):
        lines = sheet.dump().rstrip("\n").split("\n")
        # The result's sheet is numbered in the book and named after the result's title; the view
        # resets every sheet it writes a result into, giving its column 1 the width 3000.
        lines[0] = lines[0].replace('sheet 1 "Sheet1"', 'sheet %d "%s"' % (i + 1, title))
        out += [lines[0], "  width C1=3000"] + lines[1:]
    return "\n".join(out) + "\n"


def main():
    datasets, _ = reports.read_fixture(os.path.join(HERE, "..", "reports", "report_fixtures.txt"))
    ds = datasets["none"]
    data, _ = bxrfile.write_dataset(to_file(ds))
    with open(os.path.join(HERE, "e2e.bxr"), "wb") as f:
        f.write(data)
    with open(os.path.join(HERE, "e2e_data.csv"), "w", encoding="cp932", newline="\n") as f:
        f.write(data_csv(ds))
    with open(os.path.join(HERE, "e2e_book.golden"), "w", encoding="cp932", newline="\n") as f:
        f.write(book(ds))


if __name__ == "__main__":
    main()
