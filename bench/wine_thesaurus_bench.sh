#!/usr/bin/env bash
# The thesaurus benchmark of the Windows build under Wine beside the Linux build's, on the same
# files: the English data that the Windows build puts beside its program (Debian's files,
# copied). Run by hand; it prints the two reports side by side.
#
#   bench/wine_thesaurus_bench.sh [LINUX_BENCH_BUILD [WIN64_BUILD]]   (default build/bench build/win64)
#
# The Linux build is the one with -DWORDLARK_BENCH=ON (see README); the win64 preset builds the
# Windows one. Wine runs in a throwaway prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build/bench}
windows=${2:-build/win64}
for f in "$linux/bench/thesaurus_bench" "$windows/bench/thesaurus_bench.exe" \
  "$windows/bin/thesaurus/th_en_US_v2.dat"; do
  [ -f "$f" ] || { echo "missing $f: build both first"; exit 1; }
done
data=$(realpath "$windows/bin/thesaurus/th_en_US_v2.dat")
work=$(mktemp -d /tmp/wordlark-bench.XXXXXX)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEARCH
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
wine wineboot -i >/dev/null 2>&1
wineserver -w

{
  echo "== Linux, native"
  "$linux/bench/thesaurus_bench" "$data"
} >"$work/linux.txt"
{
  echo "== Windows build (64-bit), under Wine"
  wine "$windows/bench/thesaurus_bench.exe" "Z:${data//\//\\}" | tr -d '\r'
} >"$work/windows.txt"
pr -m -t -w 220 -S' | ' "$work/linux.txt" "$work/windows.txt" | expand
