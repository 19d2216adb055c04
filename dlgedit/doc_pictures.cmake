# Draws the screens of docs/dlgedit.md with the editor itself: each is a
# session on a bundled example, the keys typed without a terminal. Called by
# the `doc-pictures-dlgedit` target with PICTURE, EXAMPLES and OUT set; only
# the screens named here are written. With COMPARE_WITH set (the test that
# the committed pictures are current), each one drawn is compared with the
# picture of its name there.
file(MAKE_DIRECTORY "${OUT}")
set(drawn "")

# picture name, script, keys, width, height
set(pictures
  "dlgedit-open|allkinds|<tab><tab><tab>|100|30"
  "dlgedit-panel|allkinds|<tab><tab><tab><ret>t<ret><home><right><right><right>|100|30"
  "dlgedit-flags|allkinds|<s-tab><ret>b<ret><down><down><space>|100|30"
  "dlgedit-widgets|allkinds|<ins><down><down><down>|100|30"
  "dlgedit-source|allkinds|<f4>|100|30"
  "dlgedit-tab-order|allkinds|<f2>|100|30"
  "dlgedit-problems|unsupp|<f5>|100|30")
foreach(entry IN LISTS pictures)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 script)
  list(GET fields 2 keys)
  list(GET fields 3 width)
  list(GET fields 4 height)
  execute_process(COMMAND "${PICTURE}" "${EXAMPLES}/${script}.scp" "${keys}" ${width} ${height}
                          "${OUT}/${name}.svg"
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dlgedit-picture failed on ${name}")
  endif()
  list(APPEND drawn "${name}.svg")
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/ComparePictures.cmake")
compare_pictures("${OUT}" "${COMPARE_WITH}" doc-pictures-dlgedit ${drawn})
