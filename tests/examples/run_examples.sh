#!/usr/bin/env bash
# Runs the examples on the sample report and on a damaged copy of it.
# Usage: tests/examples/run_examples.sh LANE BIN_FOLDER
set -euo pipefail
lane=$1 bin=$2
folder=$(mktemp -d)
trap 'rm -r "$folder"' EXIT

# run STATUS PROGRAM [ARGS]: the program must end with that status.
run() {
  local status=0
  output=$(scripts/wine "$lane" "${@:2}" 2>&1) || status=$?
  echo "$output"
  ((status == $1)) || { echo "FAILED: $2 ended with $status" && exit 1; }
}

# The last program must have printed each of the texts.
printed() {
  for text; do
    [[ $output == *"$text"* ]] || { echo "FAILED: '$text' was not printed" && exit 1; }
  done
}

run 0 "$bin/write_sample.exe" "$folder"

run 0 "$bin/page_text.exe" "$folder/sample.epf"
printed "Sales by Region" "\$12,360.50" "Page 1 of 1"

run 0 cscript.exe //nologo examples/report_viewer.js "Z:$folder/sample.xml"
printed "    Alder & Finch Outlet" "\$12,360.50" "Page 1 of 1"

run 0 cscript.exe //nologo tests/examples/page_from_vbscript.vbs "Z:$folder/sample.xml"
printed "Sales by Region" "tax and before the returns"

run 0 "$bin/outline.exe" "$folder/sample.epf" "$folder/sample.etf"
printed 'Group header "North"' "Picture at" 'Number cell "' 'Field "Brass compass"' "Box from" "    Elmstead Mills"

head -c 1000 "$folder/sample.epf" >"$folder/cut.epf"
run 1 "$bin/outline.exe" "$folder/cut.epf"
printed "cut.epf: " "ecord "
