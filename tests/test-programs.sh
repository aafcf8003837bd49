#!/bin/sh
# test-programs.sh REGEX: "--target FOLDER_tests" for each folder of tests/ that has a test whose name matches
# REGEX, so that only those programs are built. Nothing, which builds everything, when no name matches: a
# parameterised test gets the rest of its name only when its program runs.
set -eu
cd "$(dirname "$0")"
for folder in */; do
    folder=${folder%/}
    grep -rhoE --include='*.cpp' '\bTEST(_F|_P)?\( *[A-Za-z0-9_]+, *[A-Za-z0-9_]+' "$folder" |
        sed -E 's/.*\( *([A-Za-z0-9_]+), *([A-Za-z0-9_]+)$/\1.\2/' | grep -qE -- "$1" &&
        printf -- '--target %s_tests ' "$folder"
done
exit 0
