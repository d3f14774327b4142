#!/usr/bin/env bash
# Checks that every C++ source of the tree is formatted as .clang-format says.
# With --fix it reformats them instead.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Tracked files and new ones not yet added (but not ignored ones such as build trees).
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null || find src platform app tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \))
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--fix" ]; then
  clang-format -i --style=file "${files[@]}"
else
  clang-format --dry-run --Werror --style=file "${files[@]}"
fi
