# Fails when a library or program folder includes a header from a folder it
# may not depend on. The layers, lowest first:
#   common < scriptreader < generator < dlgweave
#   common < bmpconvert < palshift
#   common, scriptreader < scriptwriter (it saves what the reader loads)
#   common, scriptreader, bmpconvert < screen (the drawing of a script or a bitmap)
#   common, scriptreader, scriptwriter, generator, screen < designer (the editing core)
#   common, scriptreader, bmpconvert, screen < dlgshow
#   common, scriptreader, scriptwriter, generator, screen, designer < dlgedit
#   common, scriptreader, scriptwriter, designer < dialogdiff (the comparison and merge of scripts)
#   common, scriptreader, scriptwriter, screen, dialogdiff < dlgdiff
# and no program reaches into another program's folder. Each list holds the
# edges the code uses, no more: a new one is a decision, made here.
# Curses is the terminal face's alone: of all the files, only those listed in
# `curses_face` may include a curses header, so the editor core and every
# library stay testable without a terminal.
# Usage: cmake -DROOT=<tree> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "pass -DROOT=<source tree>")
endif()

set(allowed_common       common)
set(allowed_scriptreader common scriptreader)
set(allowed_generator    common scriptreader generator)
set(allowed_dlgweave     common scriptreader generator dlgweave)
set(allowed_bmpconvert   common bmpconvert)
set(allowed_palshift     common bmpconvert palshift)
set(allowed_scriptwriter common scriptreader scriptwriter)
set(allowed_screen       common scriptreader bmpconvert screen)
set(allowed_designer     common scriptreader scriptwriter generator screen designer)
set(allowed_dlgshow      common scriptreader bmpconvert screen dlgshow)
set(allowed_dlgedit      common scriptreader scriptwriter generator screen designer dlgedit)
set(allowed_dialogdiff   common scriptreader scriptwriter designer dialogdiff)
set(allowed_dlgdiff      common scriptreader scriptwriter screen dialogdiff dlgdiff)
set(layers common scriptreader generator dlgweave bmpconvert palshift scriptwriter screen designer
           dialogdiff dlgshow dlgedit dlgdiff)

set(curses_face dlgedit/terminal_ui.cpp dlgedit/terminal_ui.h)
set(curses_header "^[ \t]*#[ \t]*include[ \t]*[<\"](n?curses[^>\"/]*|ncursesw?/[^>\"]*|term\\.h|termcap\\.h)[>\"]")

set(violations "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" folder "${line}")
      if(NOT folder IN_LIST allowed_${layer})
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        list(APPEND violations "${shown} includes ${folder}/, above or beside ${layer}/")
      endif()
    endforeach()
    file(STRINGS "${source}" curses REGEX "${curses_header}")
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    if(curses AND NOT shown IN_LIST curses_face)
      list(APPEND violations "${shown} includes curses, outside the terminal face")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "layer rules broken:\n  ${report}")
endif()
message(STATUS "layers kept")
