#!/usr/bin/env bash
# Fails when the tree breaks one of the three rules of docs/architecture.md that no compiler checks.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
refuse() {
    [[ -z $2 ]] || { printf '%s\n%s\n\n' "$1" "$2" >&2; status=1; }
}

refuse "An include goes up the layers:" "$(grep -rnE '^#include "[a-z]+/' src | awk -F'"' '
    BEGIN { n = split("platform qx format gravlo core ui dialogs services account reporting settings diagnostics app", names, " ")
            for (i = 1; i <= n; i++) layer[names[i]] = i }
    { split($1, from, "/"); split($2, to, "/")
      if (!(to[1] in layer) || layer[to[1]] > layer[from[2]]) print }')"

refuse "Artwork must be passive:" "$(grep -rnE --include='*.qml' \
    '\b(MouseArea|(Tap|Drag|Pinch|Wheel)Handler|Flickable|Timer|[A-Za-z]*Animation|Behavior)\b( on [a-zA-Z.]+)? *\{|^\s*function ' artwork)"

refuse "Time must come from the one clock:" "$(grep -rnE --exclude-dir=platform \
    'QTimer\b|QDate(Time)?::current|QElapsedTimer|(steady|system)_clock::now' src)"

exit $status
