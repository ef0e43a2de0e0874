#!/bin/sh
# Prints a unit listing to PDF on Letter and on a narrow sheet, single and double spaced, in
# Courier New and in Arial (the settings' default), and reports from the word boxes of
# `pdftotext -bbox` every two words drawn over each other and every word off the sheet: page,
# words and boxes in points. Words on a row that only touch (less than half a point shared)
# are no fault. Exits 1 when any sheet has a fault.
# Usage: tools/check_pdf_layout.sh [-u UNIT.pas] [-o FOLDER]
#   -u  the unit to print (default: a generated unit with lines of over 200 characters, words
#       of 128, German, Cyrillic and Greek strings in UTF-8, one Windows-1252 string, //
#       comments and braces in strings)
#   -o  keep the unit, the PDF files and the reports there (default: a folder removed after)
# SCRIVA_BUILD names the build tree to use (default: build, an optimised build made when
# missing; build-test works as well).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
unit="" folder=""
while getopts u:o: option; do
  case $option in
    u) unit=$(realpath "$OPTARG") ;;
    o) folder=$(realpath -m "$OPTARG") ;;
    *) sed -n '7,14s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
build=${SCRIVA_BUILD:-build}
"$top/tools/prepare.sh" "$build" Release OFF poppler-utils >&2
tools="$top/$build/tools/pdf_layout"
# A sanitised build tree reports the system libraries' leaks unless told which they are.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"

if [ -z "$folder" ]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
fi
mkdir -p "$folder"

# A unit whose lines end in CR LF, as the sources of Windows do.
generate_unit() {
  awk 'function line(text) { printf "%s\r\n", text }
  BEGIN {
    routines = 24
    word = "V"
    while (length(word) < 128) word = word "abcdefghij"
    word = substr(word, 1, 128)
    sum = "  Total := First"
    for (k = 1; k <= 24; ++k) sum = sum " + Amount" k
    sum = sum ";"
    phrase = "  Note := '\''The quick brown fox jumps over the lazy dog"
    while (length(phrase) < 230) phrase = phrase ", and again the quick brown fox jumps"
    phrase = phrase "'\'';"
    line("unit LayoutCheck;"); line("")
    line("{ Long lines, long words, strings in three alphabets, // comments and braces in strings. }")
    line(""); line("interface"); line(""); line("type")
    line("  TLayoutCheck = class"); line("  public")
    for (r = 1; r <= routines; ++r) line("    procedure Routine" r "(const Name: string);")
    line("  end;"); line(""); line("implementation"); line("")
    for (r = 1; r <= routines; ++r) {
      line("{ Routine " r ": it'\''s a comment with a quote }")
      line("procedure TLayoutCheck.Routine" r "(const Name: string);")
      line("var"); line("  S, T: string;"); line("begin")
      line("  S := '\''Größe ÄÜÖ'\''; T := '\''Müller'\'''\''s Bäckerei config.json'\'';")
      line("  S := '\''Привет, мир'\''; T := '\''Съешь же ещё этих мягких французских булок'\'';")
      line("  S := '\''Καλημέρα κόσμε'\''; T := '\''Ξεσκεπάζω την ψυχοφθόρα βδελυγμία'\'';")
      line("  S := '\''\200 \226 \204Anf\374hrung\205\223'\''; { Windows-1252 }")
      line("  x := 1; // then begin the loop; end of story")
      line("  // procedure Old" r ";")
      line("  S := '\''{ x'\''; T := '\''(* y'\''; if S = '\''}'\'' then Exit;")
      line(sum)
      line(phrase)
      line("  " word " := Name;")
      line("  if Name <> '\'''\'' then")
      line("  begin")
      line("    S := Name + '\'' '\'' + IntToStr(" r ");")
      line("  end;")
      line("end;"); line("")
    }
    line("end.")
  }'
}

if [ -z "$unit" ]; then
  unit="$folder/layoutcheck.pas"
  generate_unit > "$unit"
fi

faulty=0
check() {   # NAME PRINT-OPTIONS...
  name=$1
  shift
  pdf="$folder/$name.pdf"
  pages=$("$tools/print_unit_pdf" "$@" "$unit" "$pdf")
  sheet=$(pdfinfo "$pdf" | sed -n 's/^Page size: *//p')
  pdftotext -bbox "$pdf" "$folder/$name.html"
  status=0
  "$tools/check_pdf_layout" "$folder/$name.html" > "$folder/$name.faults" 2>/dev/null || status=$?
  [ "$status" -le 1 ] || { echo "$name: the word boxes of $pdf could not be read" >&2; exit 2; }
  echo "== $name${*:+ ($*)}: $pages pages of $sheet, $(wc -l < "$folder/$name.faults") faults"
  cat "$folder/$name.faults"
  [ "$status" -eq 0 ] || faulty=1
}

check letter
check letter-arial --font Arial
check letter-double --space 2 --margins 3
check narrow --sheet 3x11
check narrow-double --sheet 3x11 --space 2
exit $faulty
