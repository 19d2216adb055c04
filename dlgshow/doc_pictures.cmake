# Draws the pictures of docs/dlgshow.md with dlgshow itself, from the bundled
# examples, as PNG through the default console font. Called by the
# `doc-pictures` target with DLGSHOW, EXAMPLES and OUT set; the pictures are
# kept in the source tree beside the document, where they share the folder
# with dlgedit's, so only the pictures named here are written. With
# COMPARE_WITH set (the test that the committed pictures are current), each
# one drawn is compared with the picture of its name there.
file(MAKE_DIRECTORY "${OUT}")
set(drawn "")

# picture name, script, what is shown (0 the cropped dialog, N control N)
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
  set(only --crop)
  if(NOT control EQUAL 0)
    set(only "--control=${control}")
  endif()
  execute_process(COMMAND "${DLGSHOW}" "${EXAMPLES}/${script}.scp" ${only} -o "${OUT}/${name}.png"
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dlgshow ${script}.scp ${only} ended with ${code}")
  endif()
  list(APPEND drawn "${name}.png")
endwhile()
# One SVG, to show the form that scales and names each control on hover.
execute_process(COMMAND "${DLGSHOW}" "${EXAMPLES}/allkinds.scp" --crop -o "${OUT}/dialog.svg"
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dlgshow allkinds.scp --crop ended with ${code}")
endif()
list(APPEND drawn dialog.svg)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/ComparePictures.cmake")
compare_pictures("${OUT}" "${COMPARE_WITH}" doc-pictures ${drawn})
