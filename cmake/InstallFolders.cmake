# Included by the install script as it runs. cmake's install manifest lists the files and links an
# install made; these add the folders the program's installs made, so that an uninstall by the
# manifest leaves nothing: the program's own folder with everything below it, and each other folder
# that was not there before the first install to the same place from this build folder. A folder
# that was there before, such as <prefix>/bin or an icon theme's, is never listed. Like cmake's own
# entries, the folders leave out DESTDIR.
cmake_policy(VERSION 3.25)  # the install script itself runs without the project's policies

# Before anything is installed: notes the folders missing on the way to each destination (relative
# to the prefix), and those that record says an earlier install to the same place made.
function(matchgame_note_new_folders destinations record)
  set(new)
  foreach(destination IN LISTS destinations)
    cmake_path(APPEND CMAKE_INSTALL_PREFIX ${destination} OUTPUT_VARIABLE folder)
    cmake_path(NORMAL_PATH folder)
    while(NOT folder STREQUAL "/" AND NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      list(APPEND new ${folder})
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  if(EXISTS ${record})
    include(${record})
    if(matchgame_recorded_place STREQUAL "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
      list(APPEND new ${matchgame_recorded_folders})
    endif()
  endif()
  set(matchgame_new_folders ${new} PARENT_SCOPE)
endfunction()

# After everything is installed: adds the folders the installs made to the manifest, after the files
# and deepest first, so that removing the entries in order empties each folder before its own turn,
# and keeps them in record for the next install.
function(matchgame_list_made_folders own_folder record)
  cmake_path(APPEND CMAKE_INSTALL_PREFIX ${own_folder} OUTPUT_VARIABLE own_folder)
  cmake_path(NORMAL_PATH own_folder)
  set(made)
  foreach(entry IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(NORMAL_PATH entry OUTPUT_VARIABLE folder)
    cmake_path(GET folder PARENT_PATH folder)
    cmake_path(IS_PREFIX own_folder ${folder} ours)
    while(ours OR folder IN_LIST matchgame_new_folders)
      list(APPEND made ${folder})
      cmake_path(GET folder PARENT_PATH folder)
      cmake_path(IS_PREFIX own_folder ${folder} ours)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES made)
  list(SORT made ORDER DESCENDING)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} ${made} PARENT_SCOPE)
  file(WRITE ${record} "set(matchgame_recorded_place [==[$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}]==])\n"
                       "set(matchgame_recorded_folders [==[${made}]==])\n")
endfunction()
