# Runs the tools on the bundled examples and says where the results are.
# Called by the `demo` target with DLGWEAVE, PALSHIFT, EXAMPLES and OUT set,
# and DLGSHOW, DLGEDIT and DLGDIFF when those were built.
file(MAKE_DIRECTORY "${OUT}")

# Runs COMMAND..., says what it does, and stops the demo unless it ends with
# the exit code EXPECTED.
function(demo_run expected what)
  message(STATUS "${what}")
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code)
  if(NOT code EQUAL expected)
    message(FATAL_ERROR "${what}: ended with ${code}, expected ${expected}")
  endif()
endfunction()

# name of the example, the exit code dlgweave and dlgedit --check end with
set(scripts one_btn 0 allkinds 0 unsupp 1)

set(remaining ${scripts})
while(remaining)
  list(POP_FRONT remaining name expected)
  if(NOT EXISTS "${EXAMPLES}/${name}.scp")
    continue()
  endif()
  demo_run(${expected} "dlgweave ${name}.scp -> ${OUT}/${name}.SRC"
           "${DLGWEAVE}" "${EXAMPLES}/${name}" "${OUT}/${name}")
  if(expected EQUAL 1)
    message(STATUS "  (exit 1 as expected: ${name}.scp holds control kinds the library does "
                   "not support; they are listed above, and the source is written all the same)")
  endif()
endwhile()

file(GLOB bitmaps "${EXAMPLES}/*.bmp")
foreach(bitmap IN LISTS bitmaps)
  get_filename_component(name "${bitmap}" NAME_WE)
  demo_run(0 "palshift ${name}.bmp -> ${OUT}/${name}.KVX" "${PALSHIFT}" "${bitmap}" "${OUT}/${name}")
endforeach()

# dlgshow: the screen of allkinds.scp as SVG and PNG, each example bitmap as
# PNG, each pixel drawn as 8 by 8 so a 64 by 16 bitmap is not a speck in a
# viewer.
if(DLGSHOW)
  # input, output, scale
  set(shows allkinds.scp allkinds.svg 1 allkinds.scp allkinds.png 1 bars40.bmp bars40.png 8
            bars12.bmp bars12.png 8)
  while(shows)
    list(POP_FRONT shows input output scale)
    if(EXISTS "${EXAMPLES}/${input}")
      demo_run(0 "dlgshow ${input} -> ${OUT}/${output}"
               "${DLGSHOW}" "${EXAMPLES}/${input}" "--scale=${scale}" -o "${OUT}/${output}")
    endif()
  endwhile()
endif()

# dlgedit: the problems the designer would show for each example script.
if(DLGEDIT)
  set(remaining ${scripts})
  while(remaining)
    list(POP_FRONT remaining name expected)
    if(EXISTS "${EXAMPLES}/${name}.scp")
      demo_run(${expected} "dlgedit --check ${name}.scp"
               "${DLGEDIT}" --check "${EXAMPLES}/${name}.scp")
    endif()
  endwhile()
endif()
# dlgdiff: what changed from the one-button example to the one of
# unsupported kinds, in words (exit 1: they differ).
if(DLGDIFF AND EXISTS "${EXAMPLES}/one_btn.scp" AND EXISTS "${EXAMPLES}/unsupp.scp")
  demo_run(1 "dlgdiff one_btn.scp unsupp.scp -> ${OUT}/one_btn-unsupp.txt"
           "${DLGDIFF}" "${EXAMPLES}/one_btn.scp" "${EXAMPLES}/unsupp.scp"
           -o "${OUT}/one_btn-unsupp.txt")
  message(STATUS "  (exit 1 as expected: the scripts differ)")
endif()
message(STATUS "The results are in ${OUT}")
