#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; only what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    libeigen3-dev libboost-math-dev
    fonts-ipafont-gothic fonts-ipafont-mincho
    xvfb xauth x11-utils imagemagick xdotool
    python3 python3-xlrd
    poppler-utils
    locales
    libreoffice-calc-nogui
    afl++
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ "$(id -u)" -eq 0 ]; then
    run() { "$@"; }
else
    run() { sudo "$@"; }
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    run apt-get update -qq
    run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# The graph tests draw labels under a comma-decimal locale.
if ! locale -a 2>/dev/null | grep -qx 'de_DE\.utf8'; then
    echo "Generating the locale de_DE.UTF-8"
    run sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen \
        || echo 'de_DE.UTF-8 UTF-8' | run tee -a /etc/locale.gen >/dev/null
    run locale-gen
fi
