#!/usr/bin/env bash
# Exports every scene of examples/ with the mesh exporter, and with the skeleton exporter each
# scene that holds a node its default filter collects (a name beginning with m_), into
# BUILD/demo/, where OgreXMLConverter turns the XML files into binary .mesh and .skeleton
# files. Usage: scripts/demo.sh BUILD
set -euo pipefail

build=${1:?usage: scripts/demo.sh BUILD}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
maxhost=$build/bin/maxhost
demo=$build/demo

if ! command -v OgreXMLConverter >/dev/null; then
  echo "demo: OgreXMLConverter is not on PATH (install the package ogre-1.12-tools)" >&2
  exit 1
fi

rm -rf "$demo"
mkdir -p "$demo"

# export SCENE OUTPUT: runs the export without the options dialog. On a terminal its progress
# shows as one updating line; otherwise what it printed is shown only when it fails.
export_scene() {
  local scene=$1 output=$2 log=$demo/.export.log
  echo "== $(basename "$scene") -> ${output#"$build"/}"
  if [ -t 2 ]; then
    "$maxhost" export "$scene" "$output" --no-prompts
  elif ! "$maxhost" export "$scene" "$output" --no-prompts 2>"$log"; then
    cat "$log" >&2
    exit 1
  fi
  rm -f "$log"
}

for scene in "$root"/examples/*.json; do
  name=$(basename "$scene" .json)
  export_scene "$scene" "$demo/$name.mesh"
  if grep -q '"name": *"m_' "$scene"; then
    export_scene "$scene" "$demo/$name.skeleton"
  fi
done

echo
echo "Files written to ${demo#"$root"/}:"
(cd "$demo" && for f in *; do printf '  %-32s %8d bytes\n' "$f" "$(stat -c %s "$f")"; done)

missing=0
for xml in "$demo"/*.xml; do
  binary=${xml%.xml}
  if [ ! -s "$binary" ]; then
    echo "demo: the converter wrote no $(basename "$binary")" >&2
    missing=1
  fi
done
exit $missing
