#!/usr/bin/env bash
# Makes the Debian package of build/, installs it, and starts the installed app on a display of its own
# against the stand-in service: it must take its configuration, save its store and end cleanly on SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
children=()
finish() {
    for child in "${children[@]}"; do
        kill "$child" 2>/dev/null && wait "$child" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT

rm -rf build/package
cpack --config build/CPackConfig.cmake -B build/package >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; exit 1; }
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --reinstall -y -qq --no-install-recommends \
    ./build/package/pelorin_*.deb >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; exit 1; }
desktop-file-validate /usr/share/applications/pelorin.desktop

await() { # FILE PID: waits up to 20 s for the file, while the process lives
    for ((i = 0; i < 400; i++)); do
        [[ -s $1 ]] && return 0
        kill -0 "$2" 2>/dev/null || break
        sleep 0.05
    done
    echo "check-package: $1 did not appear" >&2
    return 1
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>/dev/null &
children+=($!)
await "$scratch/display" "${children[-1]}"
build/pelorin-service --write-settings "$scratch/settings.json" >/dev/null 2>&1 &
children+=($!)
await "$scratch/settings.json" "${children[-1]}"

DISPLAY=:$(<"$scratch/display") /usr/bin/pelorin --settings "$scratch/settings.json" \
    --data-dir "$scratch/data" 2>"$scratch/app.log" &
app=$!
await "$scratch/data/veskapp.sqlite" "$app" || { cat "$scratch/app.log" >&2; exit 1; }
sleep 1
kill -TERM "$app"
status=0
wait "$app" || status=$?
((status == 0)) || { echo "check-package: the installed app ended with $status" >&2; cat "$scratch/app.log" >&2; exit 1; }
echo "check-package: $(dpkg-query -W -f='${Package} ${Version}' pelorin) installs, starts and ends cleanly"
