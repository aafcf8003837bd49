#!/bin/bash
# run.sh BUILD_FOLDER: plays content/ as it is now against a local server on free ports.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work=$build/run

# A new install each time, because a device that already holds this version number would keep its files.
rm -rf "$work"
mkdir -p "$work/storage" "$work/screenshots"
cp -r "$root/content" "$work/content"

coproc SERVER {
    exec "$build/bin/felt-server" --settings "$root/content/settings.json" --storage "$work/storage" \
        --pictures "$root/content/pictures"
}
server=$SERVER_PID
trap 'kill "$server" 2>/dev/null; wait "$server"' EXIT
read -r sockets <&"${SERVER[0]}"
read -r web <&"${SERVER[0]}"
[[ $sockets =~ ([0-9]+)[^0-9]+([0-9]+) ]]

sed -i -e "s|http://127.0.0.1:8570/|${web##* }|g" \
    -e "s|\"port\": 8571|\"port\": ${BASH_REMATCH[1]}|" -e "s|\"port\": 8572|\"port\": ${BASH_REMATCH[2]}|" \
    "$work/content/gamecfg.json" "$work/content/settings.json"
"$build/bin/felt-pack" "$work/content" "$work"

client=("$build/bin/felt" --app "$work/app" --data "$work/data")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "${client[@]}"
else
    cd "$work/screenshots"
    timeout 120 "${client[@]}" --headless --input "$root/content/tour.txt"
    echo "There is no display, so the sample played headless. Its screenshots are in $work/screenshots"
fi
