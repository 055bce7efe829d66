# Sourced by the soak scripts. HEDGEROW_BUILD names the build and JOBS how many games run at once. What a failed run
# leaves behind stays in the work folder, which is named at the end; SOAK_WORK chooses it and always keeps it.
set -euo pipefail

top=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../..
build=${HEDGEROW_BUILD:-$top/build/release}
# As the tests have them, for a build with the sanitizers.
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-19 || true)}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/leaks.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
work=${SOAK_WORK:-$(mktemp -d)}
mkdir -p "$work"
trap 'if [ $? != 0 ]; then echo "See $work" >&2; elif [ -z "${SOAK_WORK:-}" ]; then rm -rf "$work"; fi' EXIT

case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \?//p' "$0" && exit ;; esac

fail() { echo "FAILED: $*" >&2 && exit 1; }

# play FOLDER [OPTION...] <<< SCRIPT: anything on standard error is a failure, and so is a hang.
play() {
    local code=0
    timeout "${PATIENCE:-1800}" "$build/playtest" --data "$1" --failure-shot "$1.png" "${@:2}" - 2>"$1.err" || code=$?
    [ $code = 0 ] && [ ! -s "$1.err" ] || fail "$(basename "$1") ended with $code: $(head -n 30 "$1.err")"
}

# in_parallel FUNCTION ARGUMENT...: calls it once for each, and fails at the end if any call did.
in_parallel() {
    local argument running=0 failures=0
    for argument in "${@:2}"; do
        if ((running++ >= ${JOBS:-3})); then
            wait -n || ((++failures))
            ((running--))
        fi
        "$1" "$argument" &
    done
    while ((running-- > 0)); do wait -n || ((++failures)); done
    [ $failures = 0 ] || fail "$failures of $(($# - 1)) runs"
}

# earn_saves MISSIONS...: plays one campaign, leaving its save after each of those counts in $work/save-MISSIONS.
earn_saves() {
    local missions won=0
    mkdir -p "$work/save-0"
    for missions; do
        if [ ! -d "$work/save-$missions" ]; then
            rm -rf "$work/earning" && cp -r "$work/save-$won" "$work/earning"
            play "$work/earning" <<<"campaign $((missions - won))" >/dev/null
            mv "$work/earning" "$work/save-$missions"
        fi
        won=$missions
    done
}

# rows FOLDER: the save as one JSON object, with its records parsed.
rows() {
    sqlite3 "$1/save.db" "SELECT json_group_object(key, iif(substr(value, 1, 1) IN ('{', '['), json(value), value)) FROM kv"
}

remote_defaults() { grep -v '^ *//' "$top/content/remote_defaults.json"; }
