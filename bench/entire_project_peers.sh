#!/bin/sh
# "Entire project" on 200 real Pascal units beside its peer, each a whole process on the same
# files, letter paper, numbered lines:
#   entire_project_peers.sh prepare DIR    200 units of Free Pascal's sources (Debian package
#                                          fpc-source) copied to DIR, with DIR/project.dpr
#   entire_project_peers.sh ours DIR OUT   Scrivora's Entire project: one PDF a unit in OUT
#   entire_project_peers.sh a2ps DIR OUT   a2ps, Pascal pretty-printing, through ps2pdf, all units
#                                          in one pipe: OUT/all.pdf
#   entire_project_peers.sh a2ps-each DIR OUT   the same, one pipe and one PDF a unit, as Entire
#                                          project prints
# Time them in turn, e.g. `/usr/bin/time -v entire_project_peers.sh a2ps DIR OUT`. prepare
# installs what it needs when it is missing: fpc-source, a2ps, ghostscript.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
driver=${SCRIVA_BENCH_DRIVER:-$here/../build/bench/bench_entire_project}
command=$1
dir=$2

# Units of 100 to 3000 lines with an implementation part, every tenth of them in path order;
# each copied under a lower-case name of its own, as a project lists them.
prepare() {
  "$here/../tools/install_missing.sh" fpc-source a2ps ghostscript
  case $dir in *[A-Z]*) echo "DIR must be in lower case: the project lists its units so" >&2; exit 2 ;; esac
  source=$(ls -d /usr/share/fpcsrc/*/ | tail -n 1)
  mkdir -p "$dir"
  rm -f "$dir"/*.pas "$dir/project.dpr"
  (cd "$source" && find packages rtl -type f \( -name '*.pas' -o -name '*.pp' \) | LC_ALL=C sort) |
  while read -r file; do
    lines=$(wc -l < "$source/$file")
    [ "$lines" -ge 100 ] && [ "$lines" -le 3000 ] || continue
    grep -qi '^unit ' "$source/$file" && grep -qi '^implementation' "$source/$file" && echo "$file"
  done | awk 'NR % 10 == 1' | head -n 200 |
  {
    n=0
    while read -r file; do
      n=$((n + 1))
      name=$(printf '%03d_%s.pas' "$n" "$(basename "$file" | sed 's/\.[^.]*$//' | tr 'A-Z' 'a-z')")
      cp "$source/$file" "$dir/$name"
      printf '  U%03d in '"'"'%s'"'"',\r\n' "$n" "$name"
    done > "$dir/uses.txt"
    { printf 'program Project;\r\n\r\nuses\r\n'
      sed '$ s/,\r$/;\r/' "$dir/uses.txt"
      printf '\r\nbegin\r\nend.\r\n'; } > "$dir/project.dpr"
    rm "$dir/uses.txt"
    echo "$n units, $(cat "$dir"/*.pas | wc -l) lines in $dir"
  }
}

# a2ps_pdf OUT.pdf UNIT...
a2ps_pdf() {
  out=$1
  shift
  a2ps -q -1 --portrait --medium=Letter --line-numbers=1 --pretty-print=pascal -o - "$@" \
    | ps2pdf -sPAPERSIZE=letter - "$out"
}

case $command in
  prepare) prepare ;;
  ours) exec "$driver" "$dir/project.dpr" "$3" ;;
  a2ps) mkdir -p "$3"
        a2ps_pdf "$3/all.pdf" "$dir"/*.pas ;;
  a2ps-each) mkdir -p "$3"
        for unit in "$dir"/*.pas; do a2ps_pdf "$3/$(basename "$unit" .pas).pdf" "$unit"; done ;;
  *) echo "unknown command $command" >&2; exit 2 ;;
esac
