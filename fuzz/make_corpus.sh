#!/usr/bin/env bash
# Fills a seed corpus for one fuzz target from the shipped files, beside the
# hand-made seeds kept in fuzz/corpus/<target>/.
#   level: every level as it stands, and every board template behind its
#          "@path" line (see LevelFuzzHarness.h);
#   colours, features, daily, wheel, roadmap, quests, shop: the shipped data records they read.
# Usage: fuzz/make_corpus.sh <folder> [target]   (target: level by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
target="${2:-level}"
mkdir -p "$out"
res="$root/assets/resources"
case "$target" in
  level)
    for f in "$res"/Ni/*.json "$res"/SP/*.json "$res"/WD/*.json; do
      rel="${f#"$res"/}"
      cp "$f" "$out/level_${rel//\//_}"
    done
    for f in "$res"/Board/*.json; do
      rel="${f#"$res"/}"
      { printf '@%s\n' "${rel%.json}"; cat "$f"; } > "$out/template_${rel//\//_}"
    done ;;
  colours) cp "$res"/Data/ScrewColors.json "$res"/Data/PanelColors.json "$out/" ;;
  features) cp "$res"/Data/Features.json "$out/" ;;
  daily) cp "$res"/Data/DailyBonus7.json "$out/" ;;
  wheel) cp "$res"/Data/SpinWheelData.json "$out/" ;;
  roadmap) cp "$res"/Data/RoadMap.json "$out/" ;;
  quests) cp "$res"/Data/Quests.json "$out/" ;;
  shop) cp "$res"/Data/Shop.json "$out/" ;;
esac
if [ -d "$root/fuzz/corpus/$target" ]; then
  cp "$root/fuzz/corpus/$target"/* "$out/" 2>/dev/null || true
fi
