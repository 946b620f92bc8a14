#!/usr/bin/python3
"""Files of every output shape, read back by the readers receiving systems use.

rowsmith-batch writes CSV and fixed-width files in each encoding, line end,
header and quoting; then
  - iconv accepts every file in its encoding,
  - Python's csv module and pandas read every CSV file,
  - fixed-width files are cut by the byte offsets `rowsmith-batch --layout=json`
    prints, read by Python's json module (its CSV form, read by the csv module,
    and its table agree), and each field is decoded (pandas' read_fwf counts
    characters, not bytes, so it cannot read them),
  - a throwaway PostgreSQL cluster loads every CSV file a database can read with
    COPY ... (FORMAT csv, HEADER, ENCODING),
  - blanks load as empty strings or as NULL, as each mode, quoting and
    blank_as writes them, while Python's csv module and pandas read both alike,
and the row counts and the values are checked.

Usage: readers_test.py ROWSMITH_BATCH
Exits 77 (skipped) only when PostgreSQL's server is not installed; the other
readers are checked first in any case.
"""
import csv
import datetime
import glob
import io
import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile

import pandas

SKIPPED = 77
RECORDS = 300

PYTHON_CODECS = {"cp932": "cp932", "utf-8": "utf-8", "utf-8-bom": "utf-8-sig",
                 "euc-jp": "euc_jp"}
ICONV_NAMES = {"cp932": "CP932", "utf-8": "UTF-8", "utf-8-bom": "UTF-8", "euc-jp": "EUC-JP-MS"}
POSTGRES_NAMES = {"cp932": "SJIS", "utf-8": "UTF8", "utf-8-bom": "UTF8", "euc-jp": "EUC_JP"}
LINE_ENDS = {"crlf": b"\r\n", "lf": b"\n", "cr": b"\r"}

PREFECTURES = set(
    "北海道 青森県 岩手県 宮城県 秋田県 山形県 福島県 茨城県 栃木県 群馬県 埼玉県 千葉県 東京都 "
    "神奈川県 新潟県 富山県 石川県 福井県 山梨県 長野県 岐阜県 静岡県 愛知県 三重県 滋賀県 "
    "京都府 大阪府 兵庫県 奈良県 和歌山県 鳥取県 島根県 岡山県 広島県 山口県 徳島県 香川県 "
    "愛媛県 高知県 福岡県 佐賀県 長崎県 熊本県 大分県 宮崎県 鹿児島県 沖縄県".split())
# Code page 932 characters whose second byte is 0x5C, and kana.
CHOICES = ["表", "ソ", "十", "能", "ｱｲｳ"]
TRICKY = 'テスト,a"b'  # only with quoting as RFC 4180 has it
PLAIN = "テスト表ソ"


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------- settings files

def block(item_no, code, name, text="", params="", numbers=(0, 0, 0)):
    return [str(item_no), str(code), name, text, *map(str, numbers), params]


def settings_file(gentype, columns, blocks, options):
    lines = ["[ROWSMITH_DEFINE_FILE3]", str(RECORDS), str(columns), "", str(gentype)]
    for one in blocks:
        lines += one
    options = {k: v for k, v in options.items() if v is not None}
    if options:
        lines.append("[ROWSMITH_OPTIONS]")
        lines += [f"{key}={value}" for key, value in options.items()]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


# Python has no EUC-JP-MS codec: its euc_jp reads JIS X 0208 and half-width kana
# only, so an EUC-JP file's problem characters are those any EUC-JP reader takes.
PROBLEM_SETS = {"cp932": "mixed", "utf-8": "mixed", "utf-8-bom": "mixed", "euc-jp": "halfkana"}


def csv_blocks(text, encoding):
    return [
        block(1, 1, "連番", "(8,1,1)", "name=no", (8, 1, 1)),
        block(2, 11, "文字列", text, "name=text"),
        block(3, 22, "選択肢", "", "choices=" + "|".join(CHOICES) + ";name=choice"),
        block(4, 18, "整数", "", "min=-5;max=5;name=int"),
        block(5, 20, "日付（範囲）", "", "from=2024-02-01;to=2024-03-31;name=date"),
        block(6, 23, "ランダム文字列", "", "chars=kanji|hiragana;min=1;max=5;name=kanji"),
        block(7, 17, "都道府県", "", "name=pref"),
        # column 8 is a default cell
        block(9, 43, "問題文字", "", f"set={PROBLEM_SETS[encoding]};min=1;max=4;name=trouble"),
    ]


def fixed_blocks():
    return [
        block(1, 1, "連番", "(8,1,1)", "width=8;name=no", (8, 1, 1)),
        block(2, 18, "整数", "", "min=-5;max=5;width=3"),
        block(3, 22, "選択肢", "", "choices=" + "|".join(CHOICES) + ";name=choice;width=4"),
        block(4, 23, "ランダム文字列", "", "chars=kanji;min=1;max=5;width=10"),
        block(5, 17, "都道府県", "", "width=12"),
        block(6, 20, "日付（範囲）", "", "from=2024-02-01;to=2024-03-31;name=date;width=10"),
    ]


def run_batch(batch, work, name, settings, extra=()):
    ini = os.path.join(work, name + ".ini")
    with open(ini, "wb") as f:
        f.write(settings)
    out = os.path.join(work, name + ".out")
    result = subprocess.run([batch, "-y", "-q", *extra, "-o", out, ini], capture_output=True)
    expect(result.returncode == 0,
           f"{name}: rowsmith-batch failed: {result.stderr.decode(errors='replace')}")
    with open(out, "rb") as f:
        return out, f.read()


# ---------------------------------------------------------------- checks of values

def check_csv_row(name, number, row, text):
    expect(len(row) == 9, f"{name}: record {number} has {len(row)} cells: {row}")
    expect(row[0] == str(number), f"{name}: record {number} numbered {row[0]}")
    expect(row[1] == text, f"{name}: record {number} text {row[1]!r}")
    expect(row[2] in CHOICES, f"{name}: choice {row[2]!r}")
    expect(-5 <= int(row[3]) <= 5, f"{name}: integer {row[3]}")
    date = datetime.datetime.strptime(row[4], "%Y/%m/%d").date()
    expect(datetime.date(2024, 2, 1) <= date <= datetime.date(2024, 3, 31), f"{name}: {date}")
    expect(1 <= len(row[5]) <= 5, f"{name}: kanji {row[5]!r}")
    expect(row[6] in PREFECTURES, f"{name}: prefecture {row[6]!r}")
    expect(row[7] == f"{number:08d}.0008", f"{name}: default cell {row[7]!r}")
    expect(1 <= len(row[8]) <= 8, f"{name}: problem characters {row[8]!r}")


def check_python_csv(name, data, options, text):
    decoded = data.decode(PYTHON_CODECS[options["encoding"]])
    rows = list(csv.reader(io.StringIO(decoded, newline="")))
    if options["header"] == "1":
        expect(rows[0] == ["no", "text", "choice", "int", "date", "kanji", "pref", "8", "trouble"],
               f"{name}: header {rows[0]}")
        rows = rows[1:]
    expect(len(rows) == RECORDS, f"{name}: csv read {len(rows)} rows")
    for number, row in enumerate(rows, 1):
        check_csv_row(name, number, row, text)


def check_pandas(name, path, options, text):
    frame = pandas.read_csv(path, encoding=PYTHON_CODECS[options["encoding"]], dtype=str,
                            keep_default_na=False,
                            header=0 if options["header"] == "1" else None,
                            lineterminator="\r" if options["line_end"] == "cr" else None)
    expect(frame.shape == (RECORDS, 9), f"{name}: pandas read {frame.shape}")
    for number, row in enumerate(frame.itertuples(index=False), 1):
        check_csv_row(name, number, list(row), text)


def check_iconv(name, path, encoding):
    result = subprocess.run(["iconv", "-f", ICONV_NAMES[encoding], "-t", "UTF-8", path],
                            capture_output=True)
    expect(result.returncode == 0, f"{name}: iconv refused it: {result.stderr.decode()}")


FIXED_NAMES = ["no", "整数", "choice", "ランダム文字列", "都道府県", "date"]
FIXED_TYPES = ["連番", "整数", "選択肢", "ランダム文字列", "都道府県", "日付（範囲）"]


def layout_fields(batch, work, name, settings, encoding):
    """The (offset, width) of each field from --layout=json, read by Python's json
    module; the CSV form, read by its csv module, and the table must say the same."""
    ini = os.path.join(work, name + ".layout.ini")
    with open(ini, "wb") as f:
        f.write(settings)
    printed = {}
    for form in ["json", "csv", "text"]:
        result = subprocess.run([batch, "-y", "--encoding", encoding, f"--layout={form}", ini],
                                capture_output=True, text=True)
        expect(result.returncode == 0, f"{name}: --layout={form} failed: {result.stderr}")
        printed[form] = result.stdout
    layout = json.loads(printed["json"])
    expect(layout["encoding"] == encoding, f"{name}: layout of {layout['encoding']}")
    fields = layout["fields"]
    expect([f["item"] for f in fields] == list(range(1, 7)), f"{name}: items {fields}")
    expect([f["name"] for f in fields] == FIXED_NAMES, f"{name}: names {fields}")
    expect([f["type"] for f in fields] == FIXED_TYPES, f"{name}: types {fields}")
    for f in fields:
        expect(f["end_0"] - f["start_0"] == f["length"] and f["start_1"] == f["start_0"] + 1
               and f["end_1"] == f["end_0"], f"{name}: positions {f}")
    expect(layout["line_bytes"] == fields[-1]["end_0"], f"{name}: line of {layout['line_bytes']}")
    rows = list(csv.DictReader(io.StringIO(printed["csv"], newline="")))
    as_text = [{key: str(value) for key, value in f.items()} for f in fields]
    expect(rows == as_text, f"{name}: --layout=csv says {rows}, json {as_text}")
    # The table counts from 1, as the preview's ruler does.
    table = [line.split() for line in printed["text"].splitlines()[1:7]]
    expect([[int(t[1]), int(t[2])] for t in table] == [[f["start_1"], f["end_1"]] for f in fields],
           f"{name}: the table says {table}")
    return [(f["start_0"], f["length"]) for f in fields]


def check_fixed_width(name, data, fields, options):
    codec = PYTHON_CODECS[options["encoding"]]
    end = LINE_ENDS.get(options["line_end"], b"")
    line_bytes = sum(width for _, width in fields)
    expect(line_bytes == 47, f"{name}: layout of {line_bytes} bytes: {fields}")
    stride = line_bytes + len(end)
    expect(len(data) == stride * RECORDS, f"{name}: {len(data)} bytes, not {stride} x {RECORDS}")
    for number in range(1, RECORDS + 1):
        line = data[(number - 1) * stride:number * stride]
        expect(line.endswith(end), f"{name}: record {number} ends {line[-2:]!r}")
        cut = [line[offset:offset + width].decode(codec) for offset, width in fields]
        expect(cut[0] == f"{number:08d}", f"{name}: serial {cut[0]!r}")
        expect(-5 <= int(cut[1]) <= 5 and len(cut[1]) == 3, f"{name}: integer {cut[1]!r}")
        # A choice is cut at the last whole character that fits its width.
        expect(any(c.startswith(cut[2].rstrip(" ")) for c in CHOICES), f"{name}: {cut[2]!r}")
        expect(cut[3].strip(" ") != "", f"{name}: kanji {cut[3]!r}")
        expect(cut[4].rstrip(" ") in PREFECTURES, f"{name}: prefecture {cut[4]!r}")
        datetime.datetime.strptime(cut[5], "%Y/%m/%d")


# ---------------------------------------------------------------- blanks

BLANK_COLUMNS = ["n", "pref"]


def blank_blocks(blank_as):
    return [
        block(1, 1, "連番", "(8,1,1)", "name=no", (8, 1, 1)),
        block(2, 18, "整数", "", f"min=1;max=9;blank=30;blank_as={blank_as};name=n"),
        block(3, 17, "都道府県", "", f"blank=30;blank_as={blank_as};name=pref"),
    ]


def count_blanks(name, data, path):
    """The blanks of each column, as Python's csv module and pandas read them (alike)."""
    rows = list(csv.reader(io.StringIO(data.decode("cp932"), newline="")))
    expect(len(rows) == RECORDS, f"{name}: csv read {len(rows)} rows")
    blanks = [sum(1 for row in rows if row[column] == "") for column in (1, 2)]
    frame = pandas.read_csv(path, encoding="cp932", header=None, dtype=str)
    expect([int(frame[column].isna().sum()) for column in (1, 2)] == blanks,
           f"{name}: pandas read other blanks than csv: {blanks}")
    expect(all(40 < count < 140 for count in blanks), f"{name}: {blanks} blanks of 30 %")
    return blanks


def check_postgres_blanks(cluster, name, path, blanks, as_null):
    """COPY stores a blank as NULL or as an empty string, never the other."""
    table = name.replace("-", "_")
    if cluster.as_postgres:
        shutil.chown(path, "postgres")
    cluster.psql(f"create table {table} (no text, n text, pref text)")
    cluster.psql(f"\\copy {table} from '{path}' with (format csv, encoding 'SJIS')")
    for column, count in zip(BLANK_COLUMNS, blanks):
        nulls, empties = cluster.psql(
            f"select count(*) filter (where {column} is null) || ' ' ||"
            f" count(*) filter (where {column} = '') from {table}").split()
        expected = (count, 0) if as_null else (0, count)
        expect((int(nulls), int(empties)) == expected,
               f"{name}: column {column} has {nulls} NULL and {empties} empty strings,"
               f" not {expected[0]} and {expected[1]}")


# ---------------------------------------------------------------- PostgreSQL

class Cluster:
    """A PostgreSQL server of our own in a temporary folder, on a Unix socket only."""

    def __init__(self, folder):
        bins = sorted(glob.glob("/usr/lib/postgresql/*/bin"))
        self.bin = bins[-1] if bins else None
        self.folder = folder
        self.as_postgres = os.geteuid() == 0  # the server refuses to run as root

    def available(self):
        return self.bin is not None and os.path.exists(os.path.join(self.bin, "initdb"))

    def run(self, *args, **kwargs):
        command = list(args)
        if self.as_postgres:
            command = ["runuser", "-u", "postgres", "--"] + command
        return subprocess.run(command, capture_output=True, text=True, **kwargs)

    def start(self):
        if self.as_postgres:
            shutil.chown(self.folder, "postgres")
        data = os.path.join(self.folder, "data")
        result = self.run(os.path.join(self.bin, "initdb"), "-D", data, "-E", "UTF8",
                          "--locale=C", "-A", "trust")
        expect(result.returncode == 0, "initdb failed: " + result.stderr)
        options = f"-c listen_addresses='' -c unix_socket_directories='{self.folder}'"
        result = self.run(os.path.join(self.bin, "pg_ctl"), "-D", data, "-w", "-o", options,
                          "-l", os.path.join(self.folder, "server.log"), "start")
        expect(result.returncode == 0, "pg_ctl start failed: " + result.stderr + result.stdout)
        self.data = data

    def stop(self):
        self.run(os.path.join(self.bin, "pg_ctl"), "-D", self.data, "-m", "fast", "-w", "stop")

    def psql(self, script):
        result = self.run(os.path.join(self.bin, "psql"), "-h", self.folder, "-d", "postgres",
                          "-v", "ON_ERROR_STOP=1", "-X", "-q", "-A", "-t", "-c", script)
        expect(result.returncode == 0, "psql: " + result.stderr)
        return result.stdout.strip()


def check_postgres(cluster, name, path, options, text):
    table = name.replace("-", "_")
    header = "true" if options["header"] == "1" else "false"
    if cluster.as_postgres:
        shutil.chown(path, "postgres")
    cluster.psql(
        f"create table {table} (no text, txt text, choice text, i text, d text, kanji text,"
        f" pref text, cell text, trouble text)")
    cluster.psql(f"\\copy {table} from '{path}' with (format csv, header {header},"
                 f" encoding '{POSTGRES_NAMES[options['encoding']]}')")
    count = cluster.psql(f"select count(*) from {table}")
    expect(count == str(RECORDS), f"{name}: PostgreSQL loaded {count} rows")
    first = cluster.psql(f"select no || '|' || txt || '|' || cell from {table} where no = '1'")
    expect(first == f"1|{text}|00000001.0008", f"{name}: PostgreSQL's first row {first!r}")
    bad = cluster.psql(f"select count(*) from {table} where choice not in"
                       f" ({', '.join(repr(c) for c in CHOICES)}) or i::int not between -5 and 5")
    expect(bad == "0", f"{name}: {bad} rows with unexpected values in PostgreSQL")


def check_postgres_problem_set(cluster, name, path, encoding):
    """Every row of a one-column file of problem characters loads."""
    table = name.replace("-", "_")
    if cluster.as_postgres:
        shutil.chown(path, "postgres")
    cluster.psql(f"create table {table} (v text)")
    cluster.psql(f"\\copy {table} from '{path}' with (format csv,"
                 f" encoding '{POSTGRES_NAMES[encoding]}')")
    # A character of JIS X 0213 may be two code points (か゚): up to 8 of them.
    count = cluster.psql(f"select count(*) from {table} where length(v) between 1 and 8")
    expect(count == str(RECORDS), f"{name}: PostgreSQL loaded {count} rows of 1 to 4 characters")


# Each problem set in each encoding that holds it, for PostgreSQL alone.
PROBLEM_FILES = [(s, e) for s in ["5c", "halfkana", "nec", "ibm", "wave", "mixed"]
                 for e in ["cp932", "utf-8", "euc-jp"]] + [
                    ("jis2004", "utf-8"), ("nonbmp", "utf-8")]


# ---------------------------------------------------------------- the combinations

def main():
    batch = sys.argv[1]
    failures = []
    work = tempfile.mkdtemp(prefix="rowsmith-readers-")
    os.chmod(work, 0o755)
    cluster = Cluster(work)
    loaded = []  # CSV files PostgreSQL can read: (name, path, options, text)
    try:
        for encoding, line_end, header, quoting, gentype in itertools.product(
                PYTHON_CODECS, ["crlf", "lf", "cr"], ["0", "1"], ["as-is", "rfc4180"], [2, 3]):
            options = {"encoding": encoding, "line_end": line_end, "header": header,
                       "quoting": quoting}
            name = f"csv-g{gentype}-{encoding}-{line_end}-h{header}-{quoting}"
            text = TRICKY if quoting == "rfc4180" else PLAIN
            try:
                path, data = run_batch(batch, work, name,
                                       settings_file(gentype, 9, csv_blocks(text, encoding),
                                                     options))
                check_iconv(name, path, encoding)
                check_python_csv(name, data, options, text)
                check_pandas(name, path, options, text)
                # COPY takes no byte-order mark but in a header line it skips.
                if encoding != "utf-8-bom" or header == "1":
                    loaded.append((name, path, options, text))
            except (Failure, UnicodeError, ValueError) as failure:
                failures.append(f"{name}: {failure}")
        for encoding, line_end in itertools.product(PYTHON_CODECS, ["crlf", "lf", "none"]):
            options = {"encoding": encoding, "line_end": line_end}
            name = f"fixed-{encoding}-{line_end}"
            settings = settings_file(7, 6, fixed_blocks(), options)
            try:
                path, data = run_batch(batch, work, name, settings)
                check_iconv(name, path, encoding)
                fields = layout_fields(batch, work, name, settings, encoding)
                mark = len("\ufeff".encode()) if encoding == "utf-8-bom" else 0
                check_fixed_width(name, data[mark:], fields, options)
            except (Failure, UnicodeError, ValueError) as failure:
                failures.append(f"{name}: {failure}")

        blank_files = []  # (name, path, blanks per column, whether COPY makes them NULL)
        for gentype, quoting, blank_as in itertools.product([2, 3], ["as-is", "rfc4180"],
                                                            ["empty", "null"]):
            name = f"blanks-g{gentype}-{quoting}-{blank_as}"
            try:
                path, data = run_batch(batch, work, name,
                                       settings_file(gentype, 3, blank_blocks(blank_as),
                                                     {"quoting": quoting}))
                blanks = count_blanks(name, data, path)
                # Quotes make an empty string; a field without them is NULL.
                as_null = gentype == 3 or blank_as == "null"
                expect((b'""' in data) != as_null, f"{name}: quotes of the blanks")
                blank_files.append((name, path, blanks, as_null))
            except (Failure, UnicodeError, ValueError) as failure:
                failures.append(f"{name}: {failure}")

        problem_files = []
        for problem_set, encoding in PROBLEM_FILES:
            name = f"problem-{problem_set}-{encoding}"
            settings = settings_file(2, 1, [block(1, 43, "問題文字", "",
                                                  f"set={problem_set};min=1;max=4")],
                                     {"encoding": encoding})
            try:
                path, _ = run_batch(batch, work, name, settings)
                check_iconv(name, path, encoding)
                problem_files.append((name, path, encoding))
            except Failure as failure:
                failures.append(str(failure))

        skipped = not cluster.available()
        if skipped:
            print("PostgreSQL's server (Debian's postgresql) is not installed: COPY not checked")
        else:
            cluster.start()
            try:
                for name, path, options, text in loaded:
                    try:
                        check_postgres(cluster, name, path, options, text)
                    except Failure as failure:
                        failures.append(str(failure))
                for name, path, encoding in problem_files:
                    try:
                        check_postgres_problem_set(cluster, name, path, encoding)
                    except Failure as failure:
                        failures.append(str(failure))
                for name, path, blanks, as_null in blank_files:
                    try:
                        check_postgres_blanks(cluster, name, path, blanks, as_null)
                    except Failure as failure:
                        failures.append(str(failure))
            finally:
                cluster.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(loaded)} CSV files, {len(problem_files)} problem-character files and"
          f" {len(blank_files)} files with blanks loaded by PostgreSQL; {len(failures)} failures")
    if failures:
        return 1
    return SKIPPED if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
