# The music key: checked, then written into the header that the program and the resource generator
# both include. It becomes a C++ string literal and a cache value, so it must hold nothing that either
# would read specially. Needs MATCHGAME_MUSIC_KEY and MUSIC_KEY_HEADER (the header to write); the
# set-up tests also run it on its own with cmake -P.
string(LENGTH "${MATCHGAME_MUSIC_KEY}" music_key_length)
if(NOT music_key_length EQUAL 7 OR NOT MATCHGAME_MUSIC_KEY MATCHES "^[A-Za-z0-9!#%&*+,./:=^_~-]+$")
  message(FATAL_ERROR "MATCHGAME_MUSIC_KEY must be exactly 7 characters, each a letter, a digit or one of "
                      "! # % & * + , - . / : = ^ _ ~ (no space, quote, backslash or semicolon)")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/../app/MusicKey.h.in ${MUSIC_KEY_HEADER} @ONLY)
