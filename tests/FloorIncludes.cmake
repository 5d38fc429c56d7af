# SPDX-License-Identifier: GPL-3.0-or-later
# Reads every include of src/, support/, tools/ and bench/ and fails on one
# that looks up a floor: a file may include only from its own floor and those
# below it, and the rule floors include no Qt header.
#   cmake -DROOT=<source folder> -P tests/FloorIncludes.cmake
# With -DPLANT=<work folder> it proves itself instead: it copies the sources
# there, plants an include of the shell in the board floor, and passes only
# when the copy is refused for that include.

# The floors, bottom first. The first six are the rules (no Qt); kit is what
# every window shares, windows the dialogs on it, shell the game's window and
# main() on top.
set(FLOORS board render round opponent core store kit windows shell)
set(RULE_FLOORS board render round opponent core store)

# Folders outside src/ and the highest floor each may reach: the headless
# host and the self-play tool drive the rules without windows; the
# benchmarks measure the game's windows too.
set(OUTSIDE_FOLDERS support tools bench)
set(support_REACH store)
set(tools_REACH store)
set(bench_REACH shell)

function(floor_rank name out)
  list(FIND FLOORS "${name}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Checks every file under ROOT; sets `failures` in the caller to the lines
# that break the order.
function(check_tree root)
  set(found)
  foreach(folder src ${OUTSIDE_FOLDERS})
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root}
      ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    list(APPEND found ${files})
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no sources under ${root}")
  endif()

  set(bad)
  foreach(file ${found})
    string(REPLACE "/" ";" parts "${file}")
    list(GET parts 0 top)
    if(top STREQUAL "src")
      list(GET parts 1 own)
      floor_rank(${own} reach)
      if(reach EQUAL -1)
        list(APPEND bad "${file}: src/${own} is no floor")
        continue()
      endif()
      list(FIND RULE_FLOORS ${own} is_rule)
    else()
      floor_rank(${${top}_REACH} reach)
      set(is_rule -1)
      if(top STREQUAL "support" OR top STREQUAL "tools")
        set(is_rule 0)
      endif()
    endif()

    file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        if(target MATCHES "^([^/]+)/")
          floor_rank(${CMAKE_MATCH_1} rank)
          if(rank EQUAL -1)
            list(APPEND bad "${file}: includes ${target}, from no floor")
          elseif(rank GREATER reach)
            list(APPEND bad "${file}: includes ${target}, a floor above it")
          endif()
        elseif(top STREQUAL "src")
          # Every header of src/ is named from src/, floor first.
          list(APPEND bad "${file}: includes ${target}, from no floor")
        endif()
      elseif(NOT is_rule EQUAL -1 AND line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
        list(APPEND bad "${file}: includes <${CMAKE_MATCH_1}>, Qt in a floor without windows")
      endif()
    endforeach()
  endforeach()
  set(failures "${bad}" PARENT_SCOPE)
endfunction()

if(NOT ROOT)
  message(FATAL_ERROR "give the source folder: -DROOT=...")
endif()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  foreach(folder src ${OUTSIDE_FOLDERS})
    file(COPY ${ROOT}/${folder} DESTINATION ${PLANT})
  endforeach()
  check_tree(${PLANT})
  if(failures)
    message(FATAL_ERROR "the untouched copy is refused:\n${failures}")
  endif()
  file(APPEND ${PLANT}/src/board/Board.h "#include \"shell/App.h\"\n")
  file(APPEND ${PLANT}/tools/selfplay.cpp "#include \"kit/Fonts.h\"\n")
  file(APPEND ${PLANT}/src/round/Round.h "#include <QString>\n")
  check_tree(${PLANT})
  foreach(expected
      "src/board/Board.h: includes shell/App.h, a floor above it"
      "tools/selfplay.cpp: includes kit/Fonts.h, a floor above it"
      "src/round/Round.h: includes <QString>, Qt in a floor without windows")
    list(FIND failures "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "a planted include went unseen: ${expected}\n(seen: ${failures})")
    endif()
  endforeach()
  list(LENGTH failures count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "more refused than was planted:\n${failures}")
  endif()
  file(REMOVE_RECURSE ${PLANT})
  message(STATUS "every planted include refused")
  return()
endif()

check_tree(${ROOT})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "includes that break the floor order:\n${text}")
endif()
message(STATUS "every include keeps the floor order")
