#!/usr/bin/env bash
# Fills a seed corpus for level_fuzz from the shipped files: every level as it
# stands, and every board template behind its "@path" line (see
# LevelFuzzHarness.h). Usage: fuzz/make_corpus.sh <folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
mkdir -p "$out"
res="$root/assets/resources"
for f in "$res"/Ni/*.json "$res"/SP/*.json "$res"/WD/*.json; do
  rel="${f#"$res"/}"
  cp "$f" "$out/level_${rel//\//_}"
done
for f in "$res"/Board/*.json; do
  rel="${f#"$res"/}"
  { printf '@%s\n' "${rel%.json}"; cat "$f"; } > "$out/template_${rel//\//_}"
done
