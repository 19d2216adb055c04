# Draws the pictures of docs/dlgshow.md with dlgshow itself, from the bundled
# examples. Called by the `doc-pictures` target with DLGSHOW, EXAMPLES and
# OUT set; the pictures are kept in the source tree beside the document.
file(MAKE_DIRECTORY "${OUT}")

# picture name, script, control number (0: the whole screen)
set(pictures
  dialog allkinds 0
  static-text allkinds 1
  input-line allkinds 2
  label allkinds 3
  history allkinds 4
  check-boxes allkinds 5
  radio-buttons allkinds 6
  multi-state allkinds 7
  scroll-bar allkinds 8
  list-box allkinds 9
  memo allkinds 10
  button allkinds 11
  unsupported-text unsupp 1
  unsupported-numeric unsupp 2)
while(pictures)
  list(POP_FRONT pictures name script control)
  set(only "")
  if(NOT control EQUAL 0)
    set(only "--control=${control}")
  endif()
  execute_process(COMMAND "${DLGSHOW}" "${EXAMPLES}/${script}.scp" ${only} -o "${OUT}/${name}.svg"
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dlgshow ${script}.scp ${only} ended with ${code}")
  endif()
endwhile()
message(STATUS "The pictures are in ${OUT}")
