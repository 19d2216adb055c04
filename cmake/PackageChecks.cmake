# Read by cpack before it makes each package, with the PATH of that moment,
# so a tool installed after the build was configured is found, and one that
# is missing stops the package with the reason instead of leaving its
# library dependencies out.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(dlgtools_dpkg_shlibdeps dpkg-shlibdeps PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT dlgtools_dpkg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps not found (Debian: dpkg-dev): without it the package's "
            "library dependencies cannot be worked out, so no package is made")
  endif()
endif()
