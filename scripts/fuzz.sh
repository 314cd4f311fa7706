#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (build/fuzz), makes their seed corpus
# from the installed English data, and runs each for SECONDS (30 by default):
#   scripts/fuzz.sh [SECONDS]
# A longer run for developers: scripts/fuzz.sh 3600. A crash stops the run; its input is left
# in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build/fuzz

cmake -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDLARK_FUZZ=ON \
  -DWORDLARK_TESTS=OFF -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_targets

# Seeds: the first entries of the English thesaurus with their index, the head of the English
# dictionary and its affix file, and words and lines of both.
data=/usr/share/mythes/th_en_US_v2.dat
aff=/usr/share/hunspell/en_US.aff
dic=/usr/share/hunspell/en_US.dic
seeds=$build/seeds
rm -rf "$seeds" && mkdir -p "$seeds"/{fuzz_thesaurus_pair,fuzz_word_flags,fuzz_text,fuzz_inflection}
head -c 20000 "$data" >"$seeds/part.dat"  # cut inside an entry, as a damaged file may be
# Each entry's "word|count" line (meaning lines begin with "(" or "-") at its byte offset.
LC_ALL=C awk 'NR > 1 && /^[^(-].*\|[0-9]+$/ {split($0, f, "|"); print f[1] "|" offset}
  {offset += length($0) + 1}' "$seeds/part.dat" >"$seeds/lines.idx"
{ echo UTF-8; wc -l <"$seeds/lines.idx"; LC_ALL=C sort "$seeds/lines.idx"; } >"$seeds/part.idx"
{ cat "$seeds/part.idx"; printf '\0'; cat "$seeds/part.dat"; printf '\0'; printf 'a\nabandon\nAbandoned\nzz\n'; } \
  >"$seeds/fuzz_thesaurus_pair/english"
{ grep -E '^(FLAG|AF|SET)' "$aff" | head -20; printf '\0'; head -300 "$dic"; printf '\0'; printf 'a S\nabandon D\n'; } \
  >"$seeds/fuzz_word_flags/english"
{ printf 'FLAG long\n\0'; printf '3\nwalk/AaBb\nrun/Cc\ngo\n\0walk Aa\nrun Bb\n'; } >"$seeds/fuzz_word_flags/long"
i=0
for word in walked running happier children went cities stopped hoped women better "The Hague" "Gebäude" "дом"; do
  printf '%s' "$word" >"$seeds/fuzz_inflection/$i"
  printf '%s' "  $word  " >"$seeds/fuzz_text/$i"
  i=$((i + 1))
done
head -c 4000 "$data" >"$seeds/fuzz_text/thesaurus"

mkdir -p "$build/findings"
for target in fuzz_thesaurus_pair fuzz_word_flags fuzz_text fuzz_inflection; do
  mkdir -p "$build/corpus/$target"
  echo "== $target: $seconds s"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=1 \
    "$build/corpus/$target" "$seeds/$target" 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|artifact)' || true
  [ -z "$(ls "$build/findings" | grep "^$target-" || true)" ] || { echo "$target found a failing input"; exit 1; }
done
echo "No failing input in ${seconds} s per target."
