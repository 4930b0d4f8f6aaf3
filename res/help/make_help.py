#!/usr/bin/env python3
"""Writes the help folder: cshelp.txt with one pop-up text per id of res/HelpPopupIds.inc, a page
topic_XXXXXXXX.html per id of res/HelpTopicIds.inc, per screen (its template id) and per dialog
(0x20000 + its template id, the page of its Help button), and index.html.

The texts are in texts_controls.py and texts_pages.py. Run it in this folder after changing a
text: python3 make_help.py
"""
import glob
import html
import os
import re

from texts_controls import BY_NAME, BY_TEMPLATE, COMMANDS
from texts_pages import DIALOGS, SCREENS, TOPICS

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
OUT = os.path.join(HERE, 'pages')


def control_names():
    names = {}
    for path in glob.glob(os.path.join(RES, '*Controls.inc')):
        for m in re.finditer(r'BXR_CONTROL\((\d+), (\w+), (\w+), (\d+)\)', open(path, encoding='utf-8').read()):
            names[(int(m.group(1)), int(m.group(4)))] = m.group(3)
    return names


def table(name):
    ids = []
    for line in open(os.path.join(RES, name), encoding='utf-8'):
        m = re.match(r'BXR_HELP_CONTROL\((\d+), (\d+)\)', line)
        if m:
            ids.append(('control', int(m.group(1)), int(m.group(2))))
        m = re.match(r'BXR_HELP_COMMAND\((\d+)\)', line)
        if m:
            ids.append(('command', 0, int(m.group(1))))
    return ids


def context(kind, template, control):
    return 0x10000 + control if kind == 'command' else (template << 16) | control


def page_name(ctx):
    return 'topic_%08X.html' % ctx


def popup_text(kind, template, control, names):
    if kind == 'command':
        return COMMANDS[control]
    name = names[(template, control)]
    return BY_TEMPLATE.get((template, name)) or BY_NAME[name]


def write_page(name, title, body):
    with open(os.path.join(OUT, name), 'w', encoding='utf-8', newline='\n') as f:
        f.write('<!DOCTYPE html>\n<html lang="ja">\n<head>\n<meta charset="utf-8">\n')
        f.write('<title>%s</title>\n</head>\n<body>\n' % html.escape(title))
        f.write('<h2>%s</h2>\n%s' % (html.escape(title), body))
        f.write('<p><a href="index.html">目次に戻る</a></p>\n</body>\n</html>\n')


def paragraphs(texts):
    return ''.join('<p>%s</p>\n' % html.escape(t) for t in texts)


def control_list(template, popups, names):
    rows = [(c, popup_text(k, t, c, names)) for k, t, c in popups if t == template and c not in (1, 2)]
    if not rows:
        return ''
    items = ''.join('<li>%s</li>\n' % html.escape(text) for _, text in rows)
    return '<h3>各項目</h3>\n<ul>\n%s</ul>\n' % items


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in glob.glob(os.path.join(OUT, '*')):
        os.remove(old)
    names = control_names()
    popups = table('HelpPopupIds.inc')
    topics = table('HelpTopicIds.inc')

    with open(os.path.join(OUT, 'cshelp.txt'), 'w', encoding='utf-8', newline='\n') as f:
        for kind, template, control in popups:
            f.write('.topic %d\n%s\n\n' % (context(kind, template, control),
                                           popup_text(kind, template, control, names)))

    for _, template, control in topics:
        title, texts = TOPICS[(template, control)]
        write_page(page_name(context('control', template, control)), title, paragraphs(texts))

    for template, (title, texts) in SCREENS.items():
        links = [(c, TOPICS[(t, c)][0]) for _, t, c in topics if t == template]
        more = ''
        if links:
            more = '<h3>詳しい説明</h3>\n<ul>\n%s</ul>\n' % ''.join(
                '<li><a href="%s">%s</a></li>\n' % (page_name((template << 16) | c), html.escape(h))
                for c, h in links)
        write_page(page_name(template), title,
                   paragraphs(texts) + control_list(template, popups, names) + more)

    for template, (title, purpose) in DIALOGS.items():
        links = [(c, TOPICS[(t, c)][0]) for _, t, c in topics if t == template]
        more = ''.join('<p><a href="%s">%s</a></p>\n' % (page_name((template << 16) | c), html.escape(h))
                       for c, h in links)
        write_page(page_name(0x20000 + template), title,
                   paragraphs([purpose]) + control_list(template, popups, names) + more)

    screens = ''.join('<li><a href="%s">%s</a></li>\n' % (page_name(t), html.escape(s[0]))
                      for t, s in SCREENS.items())
    dialogs = ''.join('<li><a href="%s">%s</a></li>\n' % (page_name(0x20000 + t), html.escape(d[0]))
                      for t, d in sorted(DIALOGS.items()))
    write_page('index.html', 'Bexoran ヘルプ',
               paragraphs(['Bexoran は、支払意思額（WTP）を尋ねる調査のデータを入力し、集計・分析するプログラムです。',
                           '「画面」メニューまたは画面移動ボタンで入力画面を順に移動してデータセットを作成し、'
                           '統計画面で「統計」メニューから分析を選びます。',
                           '画面やダイアログの項目の説明は、項目を選んで F1 キーを押すか、ヘルプボタンを押してから'
                           '項目をクリックすると表示されます。'])
               + '<h3>画面</h3>\n<ul>\n%s</ul>\n<h3>ダイアログ</h3>\n<ul>\n%s</ul>\n' % (screens, dialogs))


if __name__ == '__main__':
    main()
