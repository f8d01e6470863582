# Included by the install script as it runs. cmake's install manifest lists the files and links an
# install made; these add the folders the program's installs made, so that an uninstall by the
# manifest leaves nothing: the program's own folder with everything below it, and each other folder
# that was not there before the install to the same place, counted from the first since the last
# uninstall there, whatever was installed elsewhere in between. A folder that was there before, such
# as <prefix>/bin or an icon theme's, is never listed. A staged install (DESTDIR set) cannot know
# which folders the system it is packaged for has, so it lists only the program's own. Like cmake's
# own entries, the folders leave out DESTDIR.
cmake_policy(VERSION 3.25)  # the install script itself runs without the project's policies

# A folder below the prefix, as a full path: a relative prefix is taken from the working folder, as
# the install itself does.
function(matchgame_below_prefix relative result)
  cmake_path(APPEND CMAKE_INSTALL_PREFIX ${relative} OUTPUT_VARIABLE folder)
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  set(${result} ${folder} PARENT_SCOPE)
endfunction()

# The record of the folders the installs to this place made lies in the program's own folder: it is
# removed with the install, and found by the next install there from any build folder.
function(matchgame_record_file own_folder result)
  matchgame_below_prefix(${own_folder}/install-folders.txt record)
  set(${result} ${record} PARENT_SCOPE)
endfunction()

# Before anything is installed: notes the folders missing on the way to each destination (relative
# to the prefix), and those that the record says an earlier install to the same place made.
function(matchgame_note_new_folders destinations own_folder)
  set(new)
  if("$ENV{DESTDIR}" STREQUAL "")
    foreach(destination IN LISTS destinations)
      matchgame_below_prefix(${destination} folder)
      while(NOT folder STREQUAL "/" AND NOT IS_DIRECTORY "${folder}")
        list(APPEND new ${folder})
        cmake_path(GET folder PARENT_PATH folder)
      endwhile()
    endforeach()
    matchgame_record_file(${own_folder} record)
    if(EXISTS "${record}")
      file(STRINGS "${record}" recorded)
      list(APPEND new ${recorded})
    endif()
  endif()
  set(matchgame_new_folders ${new} PARENT_SCOPE)
endfunction()

# After everything is installed: adds the folders the installs made to the manifest, after the files
# and deepest first, so that removing the entries in order empties each folder before its own turn.
# Unless staged, keeps them in the record, itself listed with the files.
function(matchgame_list_made_folders own_folder)
  set(files ${CMAKE_INSTALL_MANIFEST_FILES})
  if("$ENV{DESTDIR}" STREQUAL "")
    matchgame_record_file(${own_folder} record)
    list(APPEND files ${record})
  endif()
  matchgame_below_prefix(${own_folder} own_folder)
  set(made)
  foreach(entry IN LISTS files)
    cmake_path(NORMAL_PATH entry OUTPUT_VARIABLE folder)
    cmake_path(GET folder PARENT_PATH folder)
    cmake_path(IS_PREFIX own_folder "${folder}" ours)
    while(ours OR folder IN_LIST matchgame_new_folders)
      list(APPEND made ${folder})
      cmake_path(GET folder PARENT_PATH folder)
      cmake_path(IS_PREFIX own_folder "${folder}" ours)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES made)
  list(SORT made ORDER DESCENDING)
  set(CMAKE_INSTALL_MANIFEST_FILES ${files} ${made} PARENT_SCOPE)
  if(DEFINED record)
    list(JOIN made "\n" lines)
    file(WRITE "${record}" "${lines}\n")
  endif()
endfunction()
