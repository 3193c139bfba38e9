#!/usr/bin/env bash
# Rebuilds the save file fixtures in tests/data/save with mono's object serializer.
# Needs Debian's mono-mcs and mono-runtime. The Berlin time zone gives the fixture whose date
# falls in the hour that repeats when daylight saving ends.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../save}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -target:library -out:"$work/catfoster.dll" "$here/PlayerData.cs"
mcs -nologo -out:"$work/MakeFixtures.exe" -r:"$work/catfoster.dll" "$here/MakeFixtures.cs"
TZ=Europe/Berlin mono "$work/MakeFixtures.exe" make "$out"
echo "fixtures written to $out"
