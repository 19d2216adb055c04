# Read by cpack before it makes each package, with the PATH of that moment,
# so a tool installed after the build was configured is found, and one that
# is missing stops the package with the reason instead of leaving its
# library dependencies out.
if(CPACK_GENERATOR STREQUAL "DEB")
  # tool, the Debian package that holds it
  set(tools dpkg-shlibdeps dpkg-dev file file)
  while(tools)
    list(POP_FRONT tools tool package)
    find_program(dlgtools_tool_${tool} ${tool} PATHS ENV PATH NO_DEFAULT_PATH)
    if(NOT dlgtools_tool_${tool})
      message(FATAL_ERROR "${tool} not found (Debian: ${package}): without it the package's "
              "library dependencies cannot be worked out, so no package is made")
    endif()
  endwhile()
endif()
