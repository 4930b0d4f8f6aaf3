#!/usr/bin/env python3
"""Golden result sheets of the logistic, Weibull and logit-model cases.

Run from this folder after make_cases.R: python3 make_goldens.py

For every <name>.case with its <name>.ref this writes <name>.golden: the sheet the estimation
must write, in the canonical text of a result sheet (one line per written cell: address,
content, the shown text of a number where it differs, and its format), laid out from the rules
of the result sheets and filled with the data set's own figures and R's numbers. A number that
comes from R or from a computation on the data is written as ~<value>|<relative tolerance>;
the test compares it within that tolerance and everything else byte for byte. Texts are UTF-8.
"""

import glob
import math
import os
from decimal import Decimal, ROUND_HALF_UP

FIT = 1e-6      # estimates, t values, p values, the logistic means (R's fit, not ours)
LIKELIHOOD = 1e-9
DATA = 1e-12    # figures computed from the data set itself

# ---------------------------------------------------------------------------------------------
# Number texts, as the program shows numbers: the decimal digits of a double to 17 significant
# digits, rounded half away from zero.


def digits17(v):
    return Decimal(format(v, '.17g'))


def fixed(v, n):
    if v == 0:
        v = 0.0
    return format(digits17(v).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP), 'f')


def scientific(v):
    if v == 0:
        return '0.00E+00'
    d = digits17(abs(v))
    e = d.adjusted()
    m = d.scaleb(-e).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    if m >= 10:
        e += 1
        m = d.scaleb(-e).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    return '%s%sE%s%02d' % ('-' if v < 0 else '', m, '+' if e >= 0 else '-', abs(e))


def format_number(v):
    """FormatNumber(v, -1): 15 significant digits, trailing zeros dropped, no exponent."""
    if v == 0:
        return '0'
    d = digits17(v)
    q = d.quantize(Decimal(1).scaleb(d.adjusted() - 14), rounding=ROUND_HALF_UP)
    s = format(q, 'f')
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    return s


def count_decimals(v):
    s = format_number(v)
    return len(s) - s.index('.') - 1 if '.' in s else 0


def max_decimals(values):
    return max([count_decimals(v) for v in values] + [0])


def number_format(decimals):
    return '0' if decimals == 0 else '0.' + '0' * decimals


def round_with_format(v, n):
    wanted = n + 1 if n != 0 else 2
    shown = count_decimals(v)
    if shown > wanted:
        v = float(fixed(v, wanted))
    else:
        wanted = shown
    return v, number_format(wanted)


def shown_text(v, fmt):
    if fmt == '0.00E+00':
        return scientific(v)
    if fmt.startswith('0'):
        return fixed(v, len(fmt) - 2 if '.' in fmt else 0)
    return to_chars(v)


def to_chars(v):
    """std::to_chars(double): the shortest digits, fixed or exponent form, whichever is
    shorter (fixed on a tie)."""
    if v == 0:
        return '-0' if math.copysign(1, v) < 0 else '0'
    sign = '-' if v < 0 else ''
    t = Decimal(repr(abs(v))).as_tuple()
    ds = ''.join(map(str, t.digits)).rstrip('0') or '0'
    exp = t.exponent + len(t.digits) - len(ds)  # value = ds * 10^exp
    e10 = len(ds) + exp - 1
    sci = ds[0] + ('.' + ds[1:] if len(ds) > 1 else '') + 'e%s%02d' % (
        '+' if e10 >= 0 else '-', abs(e10))
    if exp >= 0:
        fix = ds + '0' * exp
    elif -exp < len(ds):
        fix = ds[:len(ds) + exp] + '.' + ds[len(ds) + exp:]
    else:
        fix = '0.' + '0' * (-exp - len(ds)) + ds
    return sign + (fix if len(fix) <= len(sci) else sci)


def is_decimal_text(text):
    s = text[1:] if text[:1] in '+-' else text
    if not s or s.count('.') > 1:
        return False
    return any(c.isdigit() for c in s) and all(c.isdigit() or c == '.' for c in s)


# ---------------------------------------------------------------------------------------------
# The result sheet: cells put as the result objects put themselves into a fresh sheet.

ALIGN = {1: 3, 2: 2, 3: 4}


class Sheet:
    def __init__(self):
        self.cells = {}

    def _cell(self, col, row):
        return self.cells.setdefault((row, col), {'kind': 'empty', 'fmt': {}})

    def _format(self, col, row, align, font):
        c = self._cell(col, row)
        if align in ALIGN:
            c['fmt']['h'] = ALIGN[align]
        if font != 11:
            c['fmt']['font'] = font
        elif 'font' in c['fmt']:
            del c['fmt']['font']
        return c

    def text(self, col, row, text, align=0, font=11, as_text=False):
        c = self._format(col, row, align, font)
        if not as_text and is_decimal_text(text):
            v = float(text)
            c['fmt']['format'] = number_format(count_decimals(v))
            c.update(kind='number', value=v, tol=None)
        else:
            c.update(kind='text', text=text)

    def int(self, col, row, value):
        c = self._format(col, row, 0, 11)
        c.update(kind='number', value=float(value), tol=None)

    def double(self, col, row, value, fmt, tol=None):
        """A number cell; nothing for a value that is not finite."""
        if value is None or not math.isfinite(value):
            return
        c = self._cell(col, row)
        c['fmt']['format'] = fmt
        self._format(col, row, 0, 11)
        c.update(kind='number', value=value, tol=tol)

    def rounded(self, col, row, value, decimals, tol=None):
        if not math.isfinite(value):
            return
        v, fmt = round_with_format(value, decimals)
        self.double(col, row, v, fmt, tol)

    def border(self, row, col, width, style):
        for c in range(col, col + width):
            self._cell(c, row)['fmt']['top'] = '%d/#000000' % (2 if style == 1 else 1)

    def dump(self):
        out = ['sheet 1 "Sheet1" 65536x256']
        for (row, col) in sorted(self.cells):
            c = self.cells[(row, col)]
            f = c['fmt']
            if c['kind'] == 'empty' and not f:
                continue
            line = '  R%dC%d ' % (row, col)
            if c['kind'] == 'number':
                v = c['value']
                line += ('~%r|%g' % (v, c['tol'])) if c['tol'] else to_chars(v)
                shown = shown_text(v, f.get('format', ''))
                if shown != to_chars(v):
                    line += ' shown="%s"' % shown
            elif c['kind'] == 'text':
                line += '"%s"' % c['text']
            else:
                line += 'empty'
            if 'format' in f:
                line += ' format="%s"' % f['format']
            if 'font' in f:
                line += ' font=%d' % f['font']
            if 'h' in f:
                line += ' h=%d' % f['h']
            if 'top' in f:
                line += ' top=' + f['top']
            out.append(line)
        return '\n'.join(out) + '\n'


class Table:
    """A table object at (col, row): table column j lands in sheet column col + j."""

    def __init__(self, sheet, col, row):
        self.sheet, self.col, self.row = sheet, col, row

    def text(self, j, i, text, align=0, as_text=False):
        self.sheet.text(self.col + j, self.row + i, text, align, 11, as_text)

    def int(self, j, i, value):
        self.sheet.int(self.col + j, self.row + i, value)

    def double(self, j, i, value, fmt, tol=None):
        self.sheet.double(self.col + j, self.row + i, value, fmt, tol)

    def rounded(self, j, i, value, decimals, tol=None):
        self.sheet.rounded(self.col + j, self.row + i, value, decimals, tol)


# ---------------------------------------------------------------------------------------------
# Cases: the data set and the settings.


class Case:
    def __init__(self, path):
        self.name = os.path.basename(path)[:-5]
        self.settings = {}
        self.attributes = []  # the data set's own: (name, unit)
        lines = open(path, encoding='utf-8').read().splitlines()
        i = 0
        while i < len(lines):
            key, _, rest = lines[i].partition(' ')
            if key == 'records':
                count = int(rest.split()[0])
                self.records = [[None if t == 'NA' else float(t) for t in l.split()]
                                for l in lines[i + 1:i + 1 + count]]
                i += count + 1
                continue
            if key == 'model':
                self.model = rest
            elif key in ('flag', 'format'):
                setattr(self, key, int(rest))
            elif key == 'unit':
                self.unit = '' if rest == '-' else rest
            elif key in ('bids', 'accepted', 'refused'):
                setattr(self, key, [float(t) for t in rest.split()])
            elif key == 'attribute':
                name, unit = rest.split(' ')
                self.attributes.append((name, '' if unit == '-' else unit))
            elif key == 'set':
                k, _, v = rest.partition(' ')
                self.settings[k] = [] if v == '-' else v.split()
            i += 1
        self.double_bounded = self.format == 3
        self.reserved = 4 if self.double_bounded else 2

    def num(self, key, default=None):
        v = self.settings.get(key)
        return float(v[0]) if v else default

    def ints(self, key):
        return [int(float(t)) for t in self.settings.get(key, [])]

    def floats(self, key):
        return [float(t) for t in self.settings.get(key, [])]

    def name_of(self, index):
        if index < self.reserved:
            if not self.double_bounded:
                return ['提示額', '提示結果'][index]
            return ['初回提示額', '初回提示結果', '二回目提示額', '二回目提示結果'][index]
        return self.attributes[index - self.reserved][0]

    def unit_of(self, index):
        if index < self.reserved:
            return self.unit if index % 2 == 0 else ''
        return self.attributes[index - self.reserved][1]

    def display_name(self, index):
        unit = self.unit_of(index)
        return self.name_of(index) + ('(' + unit + ')' if unit else '')

    def second_bids(self):
        return sorted(set(self.accepted) | set(self.refused))

    def last_bid(self):
        bids = list(self.bids)
        if self.double_bounded:
            bids += self.accepted + self.refused
        bids = [b for b in bids if b >= 0]
        return max(bids) if bids else 0.0

    def usable(self, index, value):
        """Whether a record's value is usable for the attribute (special codes left out)."""
        if value is None:
            return False
        if index < self.reserved:
            if index % 2 == 1:
                return value in (1.0, 2.0)  # acceptance or refusal
            allowed = self.bids if index == 0 else self.second_bids()
            return value in allowed
        return True

    def collect(self, indexes, bid_entries):
        """Value arrays of the records usable for every listed attribute; records with a negative
        value in one of bid_entries are left out."""
        out = [[] for _ in indexes]
        for rec in self.records:
            vals = [rec[a] for a in indexes]
            if not all(self.usable(a, v) for a, v in zip(indexes, vals)):
                continue
            if any(vals[e] < 0 for e in bid_entries):
                continue
            for k, v in enumerate(vals):
                out[k].append(v)
        return out


def read_ref(path):
    ref = {}
    for line in open(path, encoding='utf-8'):
        parts = line.split()
        ref[parts[0]] = [float(t) for t in parts[1:]]
    return ref


def mean_of(x):
    s = 0.0
    for v in x:
        s += v
    return s / len(x)


def deviations(x, mean):
    s = 0.0
    for v in x:
        s += (v - mean) * (v - mean)
    n = float(len(x))
    return (math.sqrt(s / (n - 1.0)) if n > 1 else float('nan')), math.sqrt(s / n)


def standardize(x):
    m = mean_of(x)
    _, sd = deviations(x, m)
    return [(v - m) / sd for v in x]


def correlation(x, y):
    mx, my = mean_of(x), mean_of(y)
    sxy = sxx = syy = 0.0
    for a, b in zip(x, y):
        sxy += (b - my) * (a - mx)
        sxx += (a - mx) * (a - mx)
        syy += (b - my) * (b - my)
    d = math.sqrt(sxx * syy)
    return sxy / d if d > 0 else float('nan')


# ---------------------------------------------------------------------------------------------
# Blocks shared by the sheets.

LABELS = ['最小値', '最大値', '平均値', '不偏標準偏差', '標準偏差', '標準化']


def figures(table, j, x, standardized):
    """Rows 1 to 6 of table column j: the variable's figures and the standardise mark."""
    mean = mean_of(x)
    unbiased, sd = deviations(x, mean)
    if standardized:
        for i, v in enumerate([min(x), max(x), 0.0, unbiased, sd]):
            table.double(j, 1 + i, v, '0.00E+00', None if v == 0.0 else DATA)
    else:
        d = max_decimals(x)
        table.text(j, 1, format_number(min(x)))
        table.text(j, 2, format_number(max(x)))
        table.rounded(j, 3, mean, d)
        table.rounded(j, 4, unbiased, d)
        table.rounded(j, 5, sd, d)
    table.text(j, 6, 'あり' if standardized else 'なし', 3)


def explanatory_statistics(s, row, names, arrays, pooled, flags):
    """The logistic and Weibull regressions' statistics and correlations (logistic
    regression-on-attributes sheet, 'WriteExplanatoryStatistics'). pooled[k] is the array the
    figures of variable k use; arrays[k] its values for the correlations."""
    k = len(names)
    s.text(1, row, '説明変数に関する基本統計：')
    row += 2
    s.border(row, 2, k + 1, 1)
    s.border(row + 1, 2, k + 1, 0)
    s.border(row + 7, 2, k + 1, 1)
    t = Table(s, 2, row)
    for i, label in enumerate(LABELS):
        t.text(0, 1 + i, label)
    for j in range(k):
        t.text(j + 1, 0, names[j], 1, True)
        figures(t, j + 1, pooled[j], flags[j])
    row += 9
    s.text(1, row, '説明変数の標本相関係数：')
    row += 2
    s.border(row, 2, k + 1, 1)
    s.border(row + 1, 2, k + 1, 0)
    s.border(row + k + 1, 2, k + 1, 1)
    t = Table(s, 2, row)
    for a in range(k):
        t.text(a + 1, 0, names[a], 1, True)
        t.text(0, a + 1, names[a], 0, True)
        for b in range(k):
            t.double(b + 1, a + 1, correlation(arrays[a], arrays[b]), '0.00', DATA)
    return row + k + 3


def range_rows(s, R, case, continuation):
    """The unit, the cuts and the note on significant digits under the representative values;
    returns the row after the note."""
    s.text(2, R, '単位：')
    if case.unit:
        s.text(3, R, case.unit)
    R += 1
    lower, upper = case.num('lower'), case.num('upper')
    s.text(2, R, '頭きり点：')
    s.text(3, R, format_number(lower), 2)
    R += 1
    s.text(2, R, '裾きり点：')
    s.text(3, R, format_number(upper), 2)
    R += 1
    if upper == case.last_bid():
        s.text(2, R, '注意：裾きり点は最大提示額です。')
        R += 1
        s.text(2, R, continuation)
    else:
        s.text(2, R, '注意：有効数字は２桁程度です。')
    return R + 1


def model_rows(s, R, model):
    """Summary rows (label, value, tolerance; None an integer, 0 an exact number) with the label
    at column 2 and the value at column 4; returns the row after the last."""
    for label, value, tol in model:
        s.text(2, R, label)
        if tol is None:
            s.int(4, R, value)
        else:
            s.double(4, R, value, '0.00', tol or None)
        R += 1
    return R


# ---------------------------------------------------------------------------------------------
# Logistic WTP sheet and logistic regression sheet.


def logistic_data(case):
    single = case.format == 2 or case.num('single', 0) != 0
    entries = [0, 1] + ([2, 3] if case.double_bounded else [])
    explanatory = case.ints('explanatory') if case.flag == 0 else []
    flags = [0] * len(entries) + (case.ints('standardize') if case.flag == 0 else [])
    indexes = entries + explanatory
    # Both rows of a record fitted as single-bounded take the bid as it is standardised.
    if single and case.double_bounded and 0 in explanatory:
        flags[0] = flags[2] = flags[len(entries) + explanatory.index(0)]
    values = case.collect(indexes, [0, 2] if case.double_bounded else [0])
    values = [standardize(v) if f else v for v, f in zip(values, flags)]
    n = len(values[0])
    rows = 2 * n if single and case.double_bounded else n
    return single, indexes, flags, values, rows


def logistic_wtp(case, ref):
    s = Sheet()
    single, _, _, _, rows = logistic_data(case)
    log = case.num('log') != 0
    R = 1
    if not single:
        title = '** 支払意思額代表値推定（二段階二肢選択式ロジスティック回帰） **'
    elif case.double_bounded:
        title = '** 支払意思額代表値推定（一段階二肢選択式とみなしたロジスティック回帰）**'
    else:
        title = '** 支払意思額代表値推定（一段階二肢選択式ロジスティック回帰） **'
    s.text(1, R, title, 0, 12)
    R += 2
    s.text(1, R, '初期値：')
    R += 2
    s.border(R, 2, 3, 1)
    s.text(2, R, '係数名', 1)
    s.text(4, R, '初期値', 1)
    R += 1
    s.border(R, 2, 3, 0)
    s.text(2, R, '提示額パラメータ')
    s.double(4, R, case.num('bidinit'), '0.00E+00')
    R += 1
    s.text(2, R, '定数項')
    s.double(4, R, case.num('constinit'), '0.00E+00')
    R += 1
    s.border(R, 2, 3, 1)
    if log:
        R += 1
        s.text(2, R, '注意：提示額の対数をとっています。')
        R += 1
    R += 2
    s.text(1, R, 'モデル推定結果：')
    R += 2
    s.border(R, 2, 3, 1)
    s.text(2, R, '全数')
    s.int(4, R, len(case.records))
    R += 1
    s.text(2, R, '集計対象数')
    s.int(4, R, rows)
    R += 1
    s.text(2, R, '最終的な対数尤度')
    s.double(4, R, ref['loglik'][0], '0.00', LIKELIHOOD)
    R += 1
    s.text(2, R, 'ＡＩＣ')
    s.double(4, R, ref['aic'][0], '0.00', LIKELIHOOD)
    R += 1
    s.border(R, 2, 3, 1)
    if single and case.double_bounded:
        R += 1
        s.text(2, R, '一段階二肢選択式とみなしているため集計対象数が標本サイズの２倍となっています。')
    R += 2
    s.text(1, R, '係数推定結果：')
    R += 2
    s.border(R, 2, 5, 1)
    for col, label in ((2, '係数名'), (4, '係数'), (5, '漸近ｔ値'), (6, 'ｐ値')):
        s.text(col, R, label, 1)
    R += 1
    s.border(R, 2, 5, 0)
    for i, label in enumerate(['提示額パラメータ', '定数項']):
        s.text(2, R, label)
        s.double(4, R, ref['estimate'][i], '0.00E+00', FIT)
        s.double(5, R, ref['t'][i], '0.00E+00', FIT)
        s.double(6, R, ref['p'][i], '0.00', FIT)
        R += 1
    s.border(R, 2, 5, 1)
    R += 1
    s.text(2, R, '注意：この推定方法では、初期値によって誤った答えが出ることがあります。')
    R += 1
    s.text(2, R, '　　　初期値を変えて答えが変わらないことを確認してください。')
    R += 1
    if rows <= 100:
        s.text(2, R, '注意：標本サイズが小さいため、係数の値や有意さに関する結果は制度が低いです。')
        R += 1
    if log:
        s.text(2, R, '注意：提示額の対数をとっています。')
        R += 1
    R += 2
    s.text(1, R, '支払意思額表値：')
    R += 2
    s.border(R, 2, 3, 1)
    s.text(4, R, '推定値', 1)
    R += 1
    s.border(R, 2, 3, 0)
    for label, key in (('平均値', 'mean'), ('頭きり裾きり平均値', 'truncated'), ('中央値', 'median')):
        s.text(2, R, label)
        s.double(4, R, ref[key][0], '0.00', FIT)
        R += 1
    s.border(R, 2, 3, 1)
    R += 1
    R = range_rows(s, R, case, '　　　有効数字は２桁程度です。')
    if log:
        s.text(2, R, '注意：提示額の対数をとっています。')
    return s


def logistic_regression(case, ref):
    s = Sheet()
    single, indexes, flags, values, rows = logistic_data(case)
    offset = 4 if case.double_bounded else 2
    explanatory = indexes[offset:]
    k = len(explanatory)
    constant = case.num('constant') != 0
    single_on_double = single and case.double_bounded

    def bid_name(a):
        return '提示額' if single_on_double and a == 0 else case.name_of(a)

    R = 1
    if not single:
        title = '** 属性との回帰（二段階二肢選択式ロジスティック回帰） **'
    elif case.double_bounded:
        title = '** 属性との回帰（一段階二肢選択式とみなしたロジスティック回帰） **'
    else:
        title = '** 属性との回帰（一段階二肢選択式ロジスティック回帰） **'
    s.text(1, R, title, 0, 12)
    R += 2
    if not single:
        s.text(1, R, '提示額尺度：')
        R += 1
        s.double(2, R, case.num('scale'), '0.0')
        R += 1
        R += 2
    names = [bid_name(a) for a in explanatory]
    arrays = values[offset:]
    pooled = [arrays[j] + values[2] if single_on_double and explanatory[j] == 0 else arrays[j]
              for j in range(k)]
    R = explanatory_statistics(s, R, names, arrays, pooled, flags[offset:])
    s.text(1, R, '初期値：')
    R += 2
    s.border(R, 2, 3, 1)
    s.text(2, R, '係数名', 1)
    s.text(4, R, '初期値', 1)
    R += 1
    s.border(R, 2, 3, 0)
    if not single:
        s.text(2, R, '提示額')
        s.double(4, R, case.num('bidinit'), '0.00E+00')
        R += 1
    for name, init in zip(names, case.floats('inits')):
        s.text(2, R, name)
        s.double(4, R, init, '0.00E+00')
        R += 1
    if constant:
        s.text(2, R, '定数項')
        s.double(4, R, case.num('constinit'), '0.00E+00')
        R += 1
    s.border(R, 2, 3, 1)
    R += 2
    s.text(1, R, 'モデル推定結果：')
    R += 2
    s.border(R, 2, 3, 1)
    model = [('全数', len(case.records), None), ('集計対象数', rows, None),
             ('被説明変数の計算時尺度', case.num('scale'), 0),
             ('最終的な対数尤度', ref['loglik'][0], LIKELIHOOD),
             ('ＡＩＣ', ref['aic'][0], LIKELIHOOD)]
    if single:
        model += [('的中率', ref['hitrate'][0], DATA), ('尤度比', ref['lrindex'][0], LIKELIHOOD),
                  ('尤度比(自由度修正)', ref['lradjusted'][0], LIKELIHOOD)]
    R = model_rows(s, R, model)
    s.border(R, 2, 3, 1)
    if single_on_double:
        R += 1
        s.text(2, R, '一段階二肢選択式とみなしているため集計対象数が標本サイズの２倍となっています。')
    R += 2
    s.text(1, R, '係数推定結果：')
    R += 2
    s.border(R, 2, 5, 1)
    for col, label in ((2, '係数名'), (4, '係数'), (5, '漸近ｔ値'), (6, 'p値')):
        s.text(col, R, label, 1)
    R += 1
    s.border(R, 2, 5, 0)
    labels = (['提示額パラメータ'] if not single else []) + names + (['定数項'] if constant else [])
    for i, label in enumerate(labels):
        s.text(2, R, label)
        s.double(4, R, ref['estimate'][i], '0.00E+00', FIT)
        s.double(5, R, ref['t'][i], '0.00E+00', FIT)
        s.double(6, R, ref['p'][i], '0.00', FIT)
        R += 1
    s.border(R, 2, 5, 1)
    R += 1
    s.text(2, R, '注意：この推定法では、初期値によって誤った答えがでることがあります。')
    R += 1
    s.text(2, R, '　　　初期値を変えて答えが変わらないことを確認してください。')
    R += 1
    if rows < 100:
        s.text(2, R, '注意：標本サイズが小さいため、係数の値や有意さに関する結果は精度が低いです。')
    return s


# ---------------------------------------------------------------------------------------------
# Weibull sheet.


def weibull(case, ref):
    s = Sheet()
    entries = [0, 1] + ([2, 3] if case.double_bounded else [])
    explanatory = case.ints('explanatory') if case.flag == 0 else []
    flags = [0] * len(entries) + (case.ints('standardize') if case.flag == 0 else [])
    values = case.collect(entries + explanatory, [0, 2] if case.double_bounded else [0])
    values = [standardize(v) if f else v for v, f in zip(values, flags)]
    n = len(values[0])
    k = len(explanatory)
    constant = case.flag == 1 or case.num('constant') != 0
    squared = case.num('squared') != 0
    offset = len(entries)
    fmt = '二段階二肢選択式' if case.double_bounded else '一段階二肢選択式'
    if case.flag == 1:
        title = '** %sの支払意思額代表値推定　(ワイブル回帰) **' % fmt
    else:
        title = '** %sでの属性との回帰（ワイブル回帰） **' % fmt
    s.text(1, 1, title, 0, 12)
    R = 3
    s.text(1, R, '選択手法：')
    s.text(2, R + 1, ['定義式利用', '線形化関数利用'][int(case.num('technique'))])
    R += 3
    if case.flag == 0:
        names = [case.name_of(a) for a in explanatory]
        R = explanatory_statistics(s, R, names, values[offset:], values[offset:], flags[offset:])
    rows = 2 + k + (1 if constant else 0)
    s.text(1, R, '初期値：')
    R += 2
    s.border(R, 2, 3, 1)
    t = Table(s, 2, R)
    t.text(0, 0, '係数名', 1)
    t.text(2, 0, '初期値', 1)
    t.text(0, 1, 'シグマ(σ)')
    t.double(2, 1, case.num('sigma'), '0.00E+00')
    for j, (a, init) in enumerate(zip(explanatory, case.floats('inits'))):
        t.text(0, 2 + j, case.display_name(a), 0, True)
        t.double(2, 2 + j, init, '0.00E+00')
    if constant:
        t.text(0, rows - 1, '定数項')
        t.double(2, rows - 1, case.num('constinit'), '0.00E+00')
    s.border(R + 1, 2, 3, 0)
    s.border(R + rows, 2, 3, 1)
    R += rows + 2
    s.text(1, R, 'モデル推定結果：')
    R += 2
    s.border(R, 2, 3, 1)
    t = Table(s, 2, R)
    t.text(0, 0, '全数')
    t.int(2, 0, len(case.records))
    t.text(0, 1, '集計対象数')
    t.int(2, 1, n)
    t.text(0, 2, '被説明変数の計算時尺度')
    t.double(2, 2, 1.0, '0.0')
    t.text(0, 3, '最終的な対数尤度')
    t.double(2, 3, ref['loglik'][0], '0.00', LIKELIHOOD)
    t.text(0, 4, 'ＡＩＣ')
    t.double(2, 4, ref['aic'][0], '0.00', LIKELIHOOD)
    s.border(R + 5, 2, 3, 1)
    R += 7
    s.text(1, R, '係数推定結果：')
    R += 2
    s.border(R, 2, 5, 1)
    s.border(R + 1, 2, 5, 0)
    t = Table(s, 2, R)
    for j, label in ((0, '係数名'), (2, '係数'), (3, '漸近ｔ値'), (4, 'ｐ値')):
        t.text(j, 0, label, 1)
    labels = ['シグマ(σ)'] + [case.display_name(a) for a in explanatory] + (
        ['定数項'] if constant else [])
    for i, label in enumerate(labels):
        t.text(0, 1 + i, label, 0, 0 < i <= k)
        t.double(2, 1 + i, ref['estimate'][i], '0.00E+00', FIT)
        t.double(3, 1 + i, ref['t'][i], '0.00E+00', FIT)
        t.double(4, 1 + i, ref['p'][i], '0.00', FIT)
    R += rows
    s.border(R, 2, 5, 1)
    R += 1
    s.text(2, R, '　注意：この推定法では、初期値によって誤った答えがでることがあります。')
    R += 1
    s.text(2, R, '　　　　初期値を変えて答えが変わらないことを確認してください。')
    R += 1
    if squared:
        s.text(2, R, '　注意：シグマは、２乗してモデルに入力されています。')
        R += 1
    if len(case.records) < 100:
        s.text(2, R, '　注意：標本数が少ないため、係数の値や有意さに関する結果は精度が低いです。')
    R += 2
    if case.flag == 0:
        return s
    d = max_decimals(values[0])
    if case.double_bounded:
        d = max(d, max_decimals(values[2]))
    s.text(1, R, '支払意思額代表値：')
    R += 2
    s.border(R, 2, 3, 1)
    s.text(4, R, '推定値', 1)
    R += 1
    s.border(R, 2, 3, 0)
    for label, key in (('平均値', 'mean'), ('頭きり裾きり平均値', 'truncated'), ('中央値', 'median')):
        s.text(2, R, label)
        s.rounded(4, R, ref[key][0], d)
        R += 1
    s.border(R, 2, 3, 1)
    R += 1
    range_rows(s, R, case, '　　　　有効数字は２桁程度です。')
    return s


# ---------------------------------------------------------------------------------------------
# Logit-model sheet.


def logit(case, ref):
    s = Sheet()
    db = case.double_bounded
    term_a, term_b = case.ints('termA'), case.ints('termB')
    pairs = [tuple(int(t) for t in p.split(':')) for p in case.settings.get('pairs', [])]
    fa, fb, fp = case.ints('termAFlags'), case.ints('termBFlags'), case.ints('pairFlags')
    constant = case.num('constant') != 0
    indexes = [1] + ([3] if db else []) + term_a + term_b + [a for p in pairs for a in p]
    bid_is_term = 0 in indexes[len([1] + ([3] if db else [])):]
    bid_entries = [e for e, a in enumerate(indexes) if a == 0 and e >= (2 if db else 1)]
    if db and bid_is_term:
        bid_entries.append(len(indexes))
        indexes.append(2)
    values = case.collect(indexes, bid_entries)
    n = len(values[0])
    first = 2 if db else 1
    flags = [0] * first + fa + fb + [f for f in fp for _ in (0, 1)] + ([0] if db and bid_is_term
                                                                         else [])
    raw = values
    values = [standardize(v) if f else v for v, f in zip(raw, flags)]

    def name(a):
        return '提示額' if db and a == 0 else case.name_of(a)

    # Terms: (names, A-side entry, B-side entry or None).
    terms = []
    e = first
    for a in term_a + term_b:
        terms.append((name(a), e, None))
        e += 1
    for a, b in pairs:
        terms.append((name(a) + '\t' + name(b), e, e + 1))
        e += 2
    v = len(terms)

    def term_values(t):
        _, ea, eb = terms[t]
        if eb is None:
            return values[ea]
        return [x - y for x, y in zip(values[ea], values[eb])]

    s.text(1, 1, '** ロジットモデル **', 0, 12)
    R = 3

    def group(row, entries):
        m = len(entries)
        t = Table(s, 2, row)
        for i, label in enumerate(LABELS):
            t.text(0, 1 + i, label)
        for d, ent in enumerate(entries):
            t.text(d + 1, 0, name(indexes[ent]), 1, True)
            figures(t, d + 1, values[ent], flags[ent] != 0)
        s.border(row, 2, m + 1, 1)
        s.border(row + 1, 2, m + 1, 0)
        s.border(row + 7, 2, m + 1, 1)
        return row + 7

    s.text(1, R, '説明変数に関する基本統計：')
    s.text(2, R + 2, '効用項Ａ変数：')
    R += 3
    if term_a:
        R = group(R, list(range(first, first + len(term_a))))
    s.text(2, R + 1, '効用項Ｂ変数：')
    R += 2
    if term_b:
        R = group(R, list(range(first + len(term_a), first + len(term_a) + len(term_b))))
    s.text(2, R + 1, '効用項ＡＢ変数：')
    R += 2
    if pairs:
        ab = len(term_a) + len(term_b)
        for k in range(len(pairs)):
            s.text(3 + k, R, terms[ab + k][0])
        R += 1
        R = group(R, [terms[ab + k][1] for k in range(len(pairs))])
        R += 1
        R = group(R, [terms[ab + k][2] for k in range(len(pairs))])
        R += 1
    R += 1
    s.text(1, R, '説明変数の標本相関係数：')
    R += 2
    t = Table(s, 2, R)
    for l in range(v):
        t.text(l + 1, 0, terms[l][0], 1, True)
        t.text(0, l + 1, terms[l][0], 0, True)
        for o in range(v):
            t.double(o + 1, l + 1, correlation(term_values(l), term_values(o)), '0.00', DATA)
    s.border(R, 2, v + 1, 1)
    s.border(R + 1, 2, v + 1, 0)
    s.border(R + v + 1, 2, v + 1, 1)
    R += v + 1

    attr_init = dict((int(k), float(x)) for k, x in (p.split('=') for p in
                                                     case.settings.get('attrinit', [])))
    pair_init = dict((k, float(x)) for k, x in (p.split('=') for p in
                                                case.settings.get('pairinit', [])))
    inits = [attr_init.get(a, 1.0) for a in term_a + term_b]
    inits += [pair_init.get('%d:%d' % p, 1.0) for p in pairs]
    names = [t[0] for t in terms]
    if constant:
        names.append('定数項')
        inits.append(case.num('constinit'))
    s.text(1, R + 2, '初期値：')
    R += 4
    s.border(R, 2, 2, 1)
    s.border(R + 1, 2, 2, 0)
    s.text(2, R, '係数名', 1)
    s.text(3, R, '初期値', 1)
    R += 1
    for nm, init in zip(names, inits):
        s.text(2, R, nm)
        s.double(3, R, init, '0.00E+00')
        R += 1
    s.border(R, 2, 2, 1)
    s.text(1, R + 2, 'モデル推定結果：')
    R += 4
    s.border(R, 2, 3, 1)
    model = [('全数', len(case.records), None), ('集計対象数', 2 * n if db else n, None),
             ('被説明変数の計算時尺度', 1.0, 0), ('最終的な対数尤度', ref['loglik'][0], LIKELIHOOD),
             ('ＡＩＣ', ref['aic'][0], LIKELIHOOD)]
    if not db:
        model += [('的中率', ref['hitrate'][0], DATA), ('尤度比', ref['lrindex'][0], LIKELIHOOD),
                  ('尤度比(自由度修正)', ref['lradjusted'][0], LIKELIHOOD)]
    R = model_rows(s, R, model)
    s.border(R, 2, 3, 1)
    R += 1
    if db:
        s.text(2, R, '二段階二肢選択式のため集計対象数が標本サイズの２倍となっています。')
        R += 1
    s.text(1, R + 1, '係数推定結果：')
    R += 3
    s.border(R, 2, 4, 1)
    for col, label in ((2, '係数名'), (3, '係数'), (4, '漸近ｔ値'), (5, 'ｐ値')):
        s.text(col, R, label, 1)
    R += 1
    s.border(R, 2, 4, 0)
    for i, nm in enumerate(names):
        s.text(2, R, nm)
        s.double(3, R, ref['estimate'][i], '0.00E+00', FIT)
        s.double(4, R, ref['t'][i], '0.00E+00', FIT)
        s.double(5, R, ref['p'][i], '0.00', FIT)
        R += 1
    s.border(R, 2, 4, 1)
    R += 2
    s.text(2, R, '注意：この推定法では、初期値によって誤った答えがでることがあります。')
    R += 1
    s.text(2, R, '　　　　初期値を変えて答えが変わらないことを確認してください。')
    R += 1
    if n <= 99:
        s.text(2, R, '注意：標本サイズが小さいため、係数の値や有意さに関する結果は精度が低いです。')
    return s


def main():
    for path in sorted(glob.glob('*.case')):
        case = Case(path)
        ref = read_ref(path[:-5] + '.ref')
        if case.model == 'logistic':
            sheet = logistic_wtp(case, ref) if case.flag == 1 else logistic_regression(case, ref)
        elif case.model == 'weibull':
            sheet = weibull(case, ref)
        else:
            sheet = logit(case, ref)
        with open(path[:-5] + '.golden', 'w', encoding='utf-8') as f:
            f.write(sheet.dump())


if __name__ == '__main__':
    main()
