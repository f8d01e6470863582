#!/usr/bin/env bash
# Configures the project with music keys the build would mangle or split: each is refused at once,
# with the rule. Keys made of every allowed punctuation mark reach the generated header byte for byte
# (checked by the key's own step of the configuration, which is quicker than a whole one).
# Usage: music_key_test.sh <source folder> <cmake>
set -uo pipefail
source_dir=$1
cmake=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

configure() {
  rm -rf "$scratch/build"
  "$cmake" -S "$source_dir" -B "$scratch/build" -G Ninja -DMATCHGAME_TESTS=OFF -DMATCHGAME_BENCHMARKS=OFF \
    "-DMATCHGAME_MUSIC_KEY=$1" >"$scratch/log" 2>&1
}

# Seven bytes each but the last four, which have the wrong length.
bad_keys=('ab\cdef' 'ab"cdef' "ab'cdef" 'ab;cdef' 'ab cdef' 'abc$def' 'abc@de@' 'ab`cdef' $'abc\ndef' 'abcdeé'
          'abcdef' 'abcdefgh' '' 'ab\\cdef')
for key in "${bad_keys[@]}"; do
  if configure "$key"; then
    fail "the key [$key] was accepted"
  elif ! grep -q "MATCHGAME_MUSIC_KEY must be exactly 7 characters" "$scratch/log"; then
    fail "the key [$key] was refused without saying why:"
    cat "$scratch/log"
  fi
done

header="$scratch/MusicKey.h"
for key in '!#%&*+,' '-./:=^_' '~Zz09aA'; do
  rm -f "$header"
  if ! "$cmake" "-DMATCHGAME_MUSIC_KEY=$key" "-DMUSIC_KEY_HEADER=$header" -P "$source_dir/cmake/MusicKey.cmake" \
       >"$scratch/log" 2>&1; then
    fail "the key [$key] was refused:"
    cat "$scratch/log"
  elif ! grep -qF "kMusicKey[] = \"$key\";" "$header"; then
    fail "the key [$key] did not reach the header as it is:"
    cat "$header"
  fi
done

[ "$failures" -eq 0 ] && echo "every key was handled as it should be"
exit $((failures > 0))
