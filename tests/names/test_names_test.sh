#!/usr/bin/env bash
# Fails, naming each one, when a test's name would change from run to run or runs too long for a
# terminal line, so that `ctest -R` cannot pick it: a parameter shown as a memory dump does both.
# Usage: test_names_test.sh <ctest command> <build folder>
set -uo pipefail
cd "$2" || exit 2
longest=120
names=$("$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -z "$names" ]; then
  echo "ctest lists no test"
  exit 1
fi
found=$(grep -E "GetParam|byte object|.{$((longest + 1))}" <<<"$names")
if [ -n "$found" ]; then
  echo "Test names must stay the same from run to run and keep within $longest characters:"
  echo "$found"
  exit 1
fi
echo "$(wc -l <<<"$names") test names, each the same in every run and at most $longest characters long."
