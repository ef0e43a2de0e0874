#!/bin/sh
# Installs what is missing, builds the optimised program and starts Scrivora.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/prepare.sh" build Release OFF
exec "$top/build/scrivora/scriva" "$@"
