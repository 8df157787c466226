#!/usr/bin/env bash
# scripts/local-database with two data folders of one account, and with a server that cannot
# start:
#   - each data folder starts a cluster of its own, both run at once, and each export line
#     reaches its own cluster;
#   - starting a running cluster again gives the same export line;
#   - a server that does not start ends the script with a status other than 0 and the
#     server's own message, and prints no export line.
#   tst_local_database.sh LOCAL_DATABASE_SCRIPT TEMP_PARENT
set -uo pipefail

script=${1:?local-database script}
parent=${2:?folder for temporary files}
mkdir -p "$parent"
work=$(mktemp -d "$parent/local-database-XXXXXX")
chmod 755 "$work"
failures=0
started=()
sockets=()

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cleanup() {
  local folder
  for folder in "${started[@]}"; do
    FV_PGDATA=$folder "$script" stop >/dev/null 2>&1 || true
  done
  for folder in "${sockets[@]}"; do
    rm -rf "$folder"
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Runs "start" for a data folder; sets $out, $err and $status.
start() {
  out=$(FV_PGDATA=$1 "$script" start 2>"$work/stderr")
  status=$?
  err=$(cat "$work/stderr")
  local host
  host=$(eval "$out" 2>/dev/null && printf %s "${PGHOST:-}")
  [ -n "$host" ] && sockets+=("$host")
}

# What the cluster behind an export line says its data folder is.
data_directory_of() {
  (eval "$1" && psql -XtAc "SHOW data_directory" 2>&1)
}

for name in first second; do
  start "$work/$name/pgdata"
  started+=("$work/$name/pgdata")
  [ "$status" = 0 ] || fail "the $name data folder did not start ($status): $err"
  eval "first_line_$name=\$out"
done
# shellcheck disable=SC2154 # set by the eval above
[ "$first_line_first" != "$first_line_second" ] || fail "both data folders got the same export line: $first_line_first"
for name in first second; do
  line_var=first_line_$name
  shown=$(data_directory_of "${!line_var}")
  [ "$shown" = "$(realpath "$work/$name/pgdata")" ] || fail "the $name export line reaches '$shown'"
done

start "$work/first/pgdata"
[ "$status" = 0 ] || fail "starting a running cluster again failed ($status): $err"
[ "$out" = "$first_line_first" ] || fail "a running cluster was given another export line: $out"

# A server that refuses its configuration: the second one, stopped and broken.
FV_PGDATA=$work/second/pgdata "$script" stop >/dev/null 2>&1
echo "no_such_setting = 1" >>"$work/second/pgdata/postgresql.conf"
start "$work/second/pgdata"
[ "$status" != 0 ] || fail "a server that did not start was reported as started"
[ -z "$out" ] || fail "a server that did not start gave an export line: $out"
grep -q 'no_such_setting' <<<"$err" || fail "the server's own message is missing: $err"

if [ "$failures" = 0 ]; then
  echo "PASS: tst_local_database"
  exit 0
fi
exit 1
