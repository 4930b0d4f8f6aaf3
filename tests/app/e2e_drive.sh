#!/usr/bin/env bash
# The keys and waits of the end-to-end run (tests/app/e2e.sh), inside the virtual display.
set -euo pipefail
exe=$1
work=$2
shots=$3

"$exe" "$work/e2e.bxr" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The id of the window named exactly so, once it is mapped.
window() {
    local id
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "window \"$1\" did not appear" >&2
    return 1
}
gone() {
    for _ in $(seq 1 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window \"$1\" did not close" >&2
    return 1
}
keys() {
    xdotool windowfocus --sync "$1"
    shift
    for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.15; done
}
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
# A file dialog: the name field has the focus; the whole path replaces what it holds.
choose() {
    local id
    id=$(window "$1")
    xdotool windowfocus --sync "$id"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    sleep 0.2
    xdotool key Return
    gone "$1"
}

main=$(window "e2e.bxr - Bexoran")
shot e2e_1_start
keys "$main" alt+h a
about=$(window "Bexoran のバージョン情報")
shot e2e_1_about
keys "$about" Return
gone "Bexoran のバージョン情報"
# The overview screen's 月払い(&M) shares the menu's mnemonic: the first Alt+M moves the focus to
# it, the second opens the menu.
keys "$main" alt+m alt+m s
sleep 0.5
shot e2e_2_results

# Basic data: its confirmation dialog's OK.
keys "$main" alt+s b d
confirm=$(window "調査概要の表示")
shot e2e_3_confirm
keys "$confirm" Return
gone "調査概要の表示"

# Frequency distribution of 性別, the second attribute of the list.
keys "$main" alt+s b f
frequency=$(window "度数分布表の作成")
keys "$frequency" alt+l Home Down Tab space alt+s
shot e2e_4_frequency
keys "$frequency" Return
gone "度数分布表の作成"
graphs=$(window "Bexoran - グラフ表示")
sleep 0.5
shot e2e_5_graphs
keys "$graphs" Escape
gone "Bexoran - グラフ表示"
shot e2e_6_sheets

# The workbook as .xls and as .bxo.
keys "$main" alt+f w s
choose "出力ファイルを保存" "$work/out.xls"
keys "$main" alt+f w s
choose "出力ファイルを保存" "$work/out.bxo"

# The data set under a new name, then its data as CSV.
keys "$main" alt+f a
choose "データセットファイルを保存" "$work/saved.bxr"
window "saved.bxr - Bexoran" >/dev/null
keys "$main" alt+f t
export=$(window "エクスポート")
keys "$export" alt+d Return
sleep 0.5
choose "エクスポート" "$work/export.csv"

# Another data set through File > Open.
keys "$main" alt+f o
choose "データセットファイルを開く" "$work/card.bxr"
window "card.bxr - Bexoran" >/dev/null
shot e2e_7_opened

# A fresh result on the results screen (the opened data set shows the overview screen first),
# then the close question: not saved.
keys "$main" alt+m alt+m s
keys "$main" alt+s b d
confirm=$(window "調査概要の表示")
keys "$confirm" Return
gone "調査概要の表示"
keys "$main" alt+f x
question=$(window "Bexoran")
shot e2e_8_question
keys "$question" alt+n
for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    echo "the program did not end" >&2
    exit 1
fi
trap - EXIT
wait $pid
