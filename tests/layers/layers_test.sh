#!/usr/bin/env bash
# Fails, naming each line, when an include crosses a wall between the layers. The build alone does
# not catch these: espeak-ng's and FFmpeg's headers sit on the compiler's default path, and every
# framework header is on the path of whatever links the framework.
# Usage: layers_test.sh <wall> <source folder> [files of other folders built into the sound module]
#   library-headers  game code includes no Qt, SDL, espeak-ng or FFmpeg header
#   framework-face   game code includes of the framework only the headers it offers the game
#   module-inside    the sound module's inside is included only from within the module
set -uo pipefail
wall=$1
cd "$2" || exit 2
shift 2
game_folders=(app assets board deal faces title windows)
module_inside=framework/audio/module
# What the framework offers the game; its other headers serve the framework itself, the movie kit,
# the tools and the tests.
offered=(ui/Canvas.h ui/CheckBox.h ui/Control.h ui/Design.h ui/Label.h ui/Menu.h ui/Picture.h ui/TextArea.h
  ui/TextControl.h ui/Timer.h ui/Window.h files/FileIdentity.h files/Files.h run/Application.h run/Runtime.h
  run/System.h run/Warning.h audio/Sound.h)

# Lines of the given places that include a path matching the extended regex.
includes() {
  local path=$1
  shift
  grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]${path}[>\"]" "$@"
}

# Fails with the rule and the lines that break it, if any.
report() {
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2"
    exit 1
  fi
}

case $wall in
library-headers)
  library_header='(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z]+\.h|SDL[^/]*|SDL2/.*|espeak.*|libav[a-z]*/.*|libsw[a-z]*/.*)'
  report "Game code must reach Qt, SDL, espeak-ng and FFmpeg through framework/ and moviekit/ only" \
    "$(includes "$library_header" "${game_folders[@]}")"
  echo "No file of ${game_folders[*]} includes a Qt, SDL, espeak-ng or FFmpeg header."
  ;;
framework-face)
  offered_pattern=$(printf '|%s' "${offered[@]//./\\.}")
  report "Game code includes of the framework only what it offers the game (${offered[*]})" \
    "$(includes 'framework/[^">]*' "${game_folders[@]}" | grep -vE "[<\"]framework/(${offered_pattern:1})[>\"]")"
  echo "Game code includes of the framework only the ${#offered[@]} headers it offers."
  ;;
module-inside)
  # A part's header goes with its source.
  module_parts=" $* ${*//.cpp/.h} "
  from_outside=$(includes "$module_inside/[^\">]*" --include='*.cpp' --include='*.h' --exclude-dir=tests \
    --exclude-dir='build*' --exclude-dir=.git . | sed 's#^\./##' | while IFS= read -r line; do
      file=${line%%:*}
      [[ $file == "$module_inside"/* || $module_parts == *" $file "* ]] || echo "$line"
    done)
  report "Only what is built into the sound module includes $module_inside/" "$from_outside"
  echo "Only $module_inside/ itself and $# other sources built into the sound module include it."
  ;;
*)
  echo "No such wall: $wall"
  exit 2
  ;;
esac
