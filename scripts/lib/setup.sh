# shellcheck shell=bash
# scripts/lib/setup.sh: the set-up that the commands of scripts/ share, sourced
# by each (not run on its own).
#
#   root   the source folder; build  the build folder (BUILD_DIR, default build/)
#   vocaro_build [--quiet] [--target T] [-DNAME=VALUE ...]
#          installs what is missing (scripts/deps), configures the build folder
#          with the given cache options and builds (only T when given); with
#          --quiet the build's output is not shown
#   vocaro_prefix NAME
#          makes the command's own prefix, build/wine/NAME, in $prefix, and
#          takes it down when the command ends
#   vocaro_wine PROGRAM ARGS...
#          runs a Windows program in that prefix
#   vocaro_run_each PROGRAM...
#          runs each test program of build/bin in that prefix, each under a
#          "== NAME" line; fails when any of them fails, after running all

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build}

vocaro_build() {
  local quiet='' configure=() targets=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --quiet)  quiet=1; shift ;;
      --target) targets+=(--target "$2"); shift 2 ;;
      *)        configure+=("$1"); shift ;;
    esac
  done
  "$root/scripts/deps"
  cmake -S "$root" -B "$build" "${configure[@]}" >/dev/null
  if [ -n "$quiet" ]; then
    cmake --build "$build" -j"$(nproc)" "${targets[@]}" >/dev/null
  else
    cmake --build "$build" -j"$(nproc)" "${targets[@]}"
  fi
}

vocaro_prefix() {
  prefix="$build/wine/$1"
  trap '"$root/scripts/wine-prefix" down "$prefix"' EXIT
  "$root/scripts/wine-prefix" up "$prefix"
}

vocaro_wine() { PREFIX_DIR="$prefix" "$build/wine-run" "$@"; }

vocaro_run_each() {
  local program status=0
  for program in "$@"; do
    echo "== $program"
    vocaro_wine "$build/bin/$program.exe" || status=1
  done
  return $status
}
