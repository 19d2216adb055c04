# Debian package of both programs, their manual pages and the format guides:
#   cpack -G DEB            (in the build directory)
set(CPACK_PACKAGE_NAME "dlgtools")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "dlgtools developers")
set(CPACK_PACKAGE_CONTACT "dlgtools developers <dlgtools@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "dialog script translator and bitmap colour converter for Morvane programs")
# Debian wants the long description in lines of under 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "dlgweave translates dialog scripts (.SCP) saved by the Panelwright\n"
  "designer into Pascal source (.SRC) for the Morvane user-interface library.\n"
  "palshift remaps the palette indices of 16-colour bitmaps (.BMP) to the\n"
  "standard display colours and writes them as .KVX files.")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "devel")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Exact library dependencies when the Debian tools can work them out.
find_program(DLGTOOLS_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DLGTOOLS_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6")
endif()

include(CPack)
