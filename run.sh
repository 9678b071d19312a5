#!/usr/bin/env bash
# Installs what is missing, builds Pelorin and runs it against the stand-in service, on a sample passage
# and with a data folder of its own. With --host URL it runs against that service instead, with the real
# location and the usual data folder. All arguments go to the app.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ -z ${DISPLAY-}${WAYLAND_DISPLAY-}${QT_QPA_PLATFORM-} ]]; then
    echo "run.sh: there is no display; run it on a desktop, or under xvfb-run" >&2
    exit 1
fi

"$root/scripts/build.sh" pelorin pelorin-service

for argument; do
    [[ $argument != --host && $argument != --host=* ]] || exec "$root/build/pelorin" "$@"
done

scratch=$(mktemp -d)
children=()
finish() {
    # The app goes first, so that it never sees its service vanish.
    for child in "${children[@]}"; do
        kill "$child" 2>/dev/null && wait "$child" || true
    done
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Each child gets a process group of its own: Ctrl-C reaches this script alone, which ends them in order.
set -m
"$root/build/pelorin-service" --write-settings "$scratch/settings.json" --write-passage "$scratch/passage.nmea" &
children=($!)
set +m
until [[ -e $scratch/settings.json ]]; do
    kill -0 "${children[0]}" 2>/dev/null || exit 1
    sleep 0.05
done

set -m
"$root/build/pelorin" --settings "$scratch/settings.json" --data-dir "$root/build/demo" \
    --location "replay:$scratch/passage.nmea" "$@" &
children=($! "${children[@]}")
set +m
wait "${children[0]}"
