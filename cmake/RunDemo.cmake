# Runs the tools on the bundled examples and says where the results are.
# Called by the `demo` target with DLGWEAVE, PALSHIFT, EXAMPLES and OUT set,
# and DLGSHOW and DLGEDIT when those were built.
file(MAKE_DIRECTORY "${OUT}")

# name of the example, the exit code it is meant to end with
set(scripts one_btn 0 allkinds 0 unsupp 1)
while(scripts)
  list(POP_FRONT scripts name expected)
  if(NOT EXISTS "${EXAMPLES}/${name}.scp")
    continue()
  endif()
  message(STATUS "dlgweave ${name}.scp -> ${OUT}/${name}.SRC")
  execute_process(COMMAND "${DLGWEAVE}" "${EXAMPLES}/${name}" "${OUT}/${name}"
                  RESULT_VARIABLE code)
  if(NOT code EQUAL expected)
    message(FATAL_ERROR "dlgweave ${name} ended with ${code}, expected ${expected}")
  endif()
  if(code EQUAL 1)
    message(STATUS "  (exit 1 as expected: ${name}.scp holds control kinds the library does "
                   "not support; they are listed above, and the source is written all the same)")
  endif()
endwhile()

file(GLOB bitmaps "${EXAMPLES}/*.bmp")
foreach(bitmap IN LISTS bitmaps)
  get_filename_component(name "${bitmap}" NAME_WE)
  message(STATUS "palshift ${name}.bmp -> ${OUT}/${name}.KVX")
  execute_process(COMMAND "${PALSHIFT}" "${bitmap}" "${OUT}/${name}" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "palshift ${name} ended with ${code}")
  endif()
endforeach()

# dlgshow: the screen of allkinds.scp as SVG and PNG, each example bitmap as
# PNG.
if(DLGSHOW)
  # input, output
  set(shows allkinds.scp allkinds.svg allkinds.scp allkinds.png bars40.bmp bars40.png
            bars12.bmp bars12.png)
  while(shows)
    list(POP_FRONT shows input output)
    if(NOT EXISTS "${EXAMPLES}/${input}")
      continue()
    endif()
    message(STATUS "dlgshow ${input} -> ${OUT}/${output}")
    execute_process(COMMAND "${DLGSHOW}" "${EXAMPLES}/${input}" -o "${OUT}/${output}"
                    RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "dlgshow ${input} ended with ${code}")
    endif()
  endwhile()
endif()
# dlgedit: the problems the designer would show for each example script.
if(DLGEDIT)
  # name of the example, the exit code it is meant to end with
  set(checks one_btn 0 allkinds 0 unsupp 1)
  while(checks)
    list(POP_FRONT checks name expected)
    if(NOT EXISTS "${EXAMPLES}/${name}.scp")
      continue()
    endif()
    message(STATUS "dlgedit --check ${name}.scp")
    execute_process(COMMAND "${DLGEDIT}" --check "${EXAMPLES}/${name}.scp" RESULT_VARIABLE code)
    if(NOT code EQUAL expected)
      message(FATAL_ERROR "dlgedit --check ${name} ended with ${code}, expected ${expected}")
    endif()
  endwhile()
endif()
message(STATUS "The results are in ${OUT}")
