#!/bin/sh
# The unit listing to PDF beside its peers, each a whole process on the same unit, letter paper:
#   unit_listing_peers.sh generate LINES UNIT.pas    a unit of about that many lines
#   unit_listing_peers.sh ours UNIT.pas OUT.pdf      Scrivora's unit listing (open, scan, lay out, print)
#   unit_listing_peers.sh ours --blocks UNIT.pas OUT.pdf   the same with the block diagram
#   unit_listing_peers.sh a2ps UNIT.pas OUT.pdf      a2ps, Pascal pretty-printing, numbered lines, through ps2pdf
#   unit_listing_peers.sh vim UNIT.pas OUT.pdf       vim's :hardcopy with syntax colours and numbers, through ps2pdf
# Time them in turn, e.g. `/usr/bin/time -v unit_listing_peers.sh a2ps ...`. generate also
# installs what the peers need when it is missing: a2ps, vim and ghostscript.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
driver=${SCRIVA_BENCH_DRIVER:-$here/../build/bench/bench_unit_listing_pdf}
command=$1
shift
case $command in
  generate) "$here/../tools/install_missing.sh" a2ps vim ghostscript
            exec "$driver" --generate "$1" "$2" ;;
  ours) exec "$driver" "$@" ;;
  a2ps) a2ps -q -1 --portrait --medium=Letter --line-numbers=1 --pretty-print=pascal -o - "$1" \
          | ps2pdf -sPAPERSIZE=letter - "$2" ;;
  vim) ps=$(mktemp --suffix=.ps)
       vim -Es -u NONE -N -i NONE -c 'syntax on' -c 'filetype detect' \
           -c 'set printoptions=paper:letter,number:y,syntax:y' -c "hardcopy > $ps" -c 'qa!' "$1" || true
       ps2pdf -sPAPERSIZE=letter "$ps" "$2"
       rm -f "$ps" ;;
  *) echo "unknown command $command" >&2; exit 2 ;;
esac
