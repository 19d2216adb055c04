# compare_pictures(OUT COMPARE_WITH TARGET NAME...): with COMPARE_WITH empty,
# says where the pictures NAME... drawn into OUT are; else fails, naming each
# picture that differs from the one of its name in COMPARE_WITH and the
# target that redraws them.
function(compare_pictures out compare_with target)
  if(compare_with STREQUAL "")
    message(STATUS "The pictures are in ${out}")
    return()
  endif()
  set(stale "")
  foreach(name IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${out}/${name}"
                            "${compare_with}/${name}" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      list(APPEND stale "${name}")
    endif()
  endforeach()
  if(stale)
    list(JOIN stale ", " shown)
    message(FATAL_ERROR "not what the code draws now: ${shown} in ${compare_with}; "
            "redraw them with: cmake --build build/default --target ${target}")
  endif()
  message(STATUS "every picture in ${compare_with} is what the code draws")
endfunction()
