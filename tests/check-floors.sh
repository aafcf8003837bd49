#!/bin/sh
# check-floors.sh SRC FLOOR...   (floors from the ground up)
# Fails when a floor includes from one above it, or a library is seen outside its floor.
cd "$1" || exit 2
shift

faults=$(
    while [ $# -gt 1 ]; do
        floor=$1
        shift
        grep -rnE "#include [\"<]($(echo "$*" | tr ' ' '|')|\.\.)/" "$floor"
    done
    grep -rnE '#include <(lua|lauxlib)' . | grep -v '^\./script/'
    grep -rnE '#include <(SDL|pango|cairo|fribidi|curl)' . | grep -vE '^\./engine/[^:]*:'
    grep -rnE '#include <(asio|sys/socket)' . | grep -vE '^\./(net|engine)/[^:]*\.cpp:'
)
[ -z "$faults" ] || {
    printf 'These includes cross a floor boundary:\n%s\n' "$faults"
    exit 1
}
