# Every manual page in docs/ is installed compressed as Debian wants it:
# gzip -9n, so the best compression and no name or time stamp in the header,
# and the same bytes from every build.
# A page is installed with its program only: a build without dlgshow has
# no dlgshow.1 either.
file(GLOB dlgtools_all_manual_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.1)
set(dlgtools_manual_pages)
foreach(page IN LISTS dlgtools_all_manual_pages)
  get_filename_component(program ${page} NAME_WE)
  if(TARGET ${program})
    list(APPEND dlgtools_manual_pages ${page})
  endif()
endforeach()
find_program(DLGTOOLS_GZIP gzip)

if(NOT DLGTOOLS_GZIP)
  message(STATUS "gzip not found: the manual pages are installed uncompressed")
  install(FILES ${dlgtools_manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  return()
endif()

set(compressed_pages)
foreach(page IN LISTS dlgtools_manual_pages)
  get_filename_component(name ${page} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${DLGTOOLS_GZIP} -9n -c ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}"
    VERBATIM)
  list(APPEND compressed_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${compressed_pages})
install(FILES ${compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
