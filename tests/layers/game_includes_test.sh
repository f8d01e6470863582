#!/usr/bin/env bash
# Fails, naming each line, when a file of the game's folders includes a Qt, SDL, espeak-ng or FFmpeg
# header. The build alone does not catch them all: espeak-ng's and FFmpeg's headers sit on the
# compiler's default path.
# Usage: game_includes_test.sh <source folder>
set -uo pipefail
cd "$1" || exit 2
game_folders=(app assets board deal faces title windows)
library_header='(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z]+\.h|SDL[^/]*|SDL2/.*|espeak.*|libav[a-z]*/.*|libsw[a-z]*/.*)'
found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]${library_header}[>\"]" "${game_folders[@]}")
if [ -n "$found" ]; then
  echo "Game code must reach Qt, SDL, espeak-ng and FFmpeg through framework/ and moviekit/ only:"
  echo "$found"
  exit 1
fi
echo "No file of ${game_folders[*]} includes a Qt, SDL, espeak-ng or FFmpeg header."
