# Fails when a library or program folder includes a header from a folder it
# may not depend on. The layers, lowest first:
#   common < scriptreader < generator < dlgweave
#   common < bmpconvert < palshift
#   common, scriptreader, bmpconvert < dlgshow (it shows what the other two read)
# and no program reaches into another program's folder.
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
set(allowed_dlgshow      common scriptreader bmpconvert dlgshow)
set(layers common scriptreader generator dlgweave bmpconvert palshift dlgshow)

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
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "layer rules broken:\n  ${report}")
endif()
message(STATUS "layers kept")
