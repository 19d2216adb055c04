# Debian package of the programs, their manual pages, the format guides and
# the examples:
#   cmake --build <build> --target package     (the .deb lands in <build>/package)
set(CPACK_PACKAGE_NAME "dlgtools")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "the dlgtools authors")
set(CPACK_PACKAGE_CONTACT "the dlgtools authors <dlgtools@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "translate, convert, show, edit and compare Morvane dialog scripts and bitmaps")
# Debian wants the long description in lines of under 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "dlgweave translates dialog scripts (.SCP) saved by the Panelwright\n"
  "designer into Pascal source (.SRC) for the Morvane user-interface library.\n"
  "palshift remaps the palette indices of 16-colour bitmaps (.BMP) to the\n"
  "standard display colours and writes them as .KVX files.")
# dlgshow is in the package only when libpng was found.
if(TARGET dlgshow)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n"
    "dlgshow draws a dialog script as the text-mode screen shows it, on the\n"
    "terminal or as text, SVG or PNG, and a bitmap or .KVX in its display\n"
    "colours; many inputs at once give a directory of pictures and an index.")
  # A dialog's PNG is drawn with psf-unifont's console font unless --font
  # names another; everything else works without it.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "psf-unifont")
endif()
# dlgdiff is in the package where the designer core is, with libpng.
if(TARGET dlgdiff)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n"
    "dlgdiff tells what changed between two dialog scripts, control by control,\n"
    "and merges two scripts made from one base, as git's diff and merge driver.")
endif()
# dlgedit is in the package only when ncursesw (and libpng) were found.
if(TARGET dlgedit)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n"
    "dlgedit is the dialog designer on a terminal: it edits a script with the\n"
    "keyboard and the mouse, shows the generated source and every problem live,\n"
    "and saves the script back losing nothing.")
endif()
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
# Results go below the build directory, whatever directory cpack runs in.
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "devel")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies are worked out by dpkg-shlibdeps when the package
# is made, from the programs as built; PackageChecks.cmake stops the making
# with the reason when it is missing, so no package ever claims too little.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/PackageChecks.cmake)

# The package's changelog names the version being packaged.
set(debian_version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(debian_changelog ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/changelog)
file(STRINGS ${debian_changelog} changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^dlgtools \\(${debian_version}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog does not start with version ${debian_version}")
endif()

set(debian_dir ${PROJECT_BINARY_DIR}/debian)
if(DLGTOOLS_GZIP)
  add_custom_command(OUTPUT ${debian_dir}/changelog.Debian.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_dir}
    COMMAND ${DLGTOOLS_GZIP} -9n -c ${debian_changelog} > ${debian_dir}/changelog.Debian.gz
    DEPENDS ${debian_changelog}
    VERBATIM)
  add_custom_target(debian_changelog ALL DEPENDS ${debian_dir}/changelog.Debian.gz)
  install(FILES ${debian_dir}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT debian EXCLUDE_FROM_ALL)
else()
  install(FILES ${debian_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR}
          RENAME changelog.Debian COMPONENT debian EXCLUDE_FROM_ALL)
endif()

# The Debian changelog and lintian's overrides belong to the package alone:
# `cmake --install` into a prefix leaves them out (component `debian`,
# not installed by default), and the package takes every component.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dlgtools
        COMPONENT debian EXCLUDE_FROM_ALL)

# The copyright file in Debian's machine-readable form, its licence text
# taken from LICENSE (Debian calls this licence Expat).
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE has no copyright line followed by the licence text")
endif()
set(copyright_holders "${CMAKE_MATCH_1}")
set(licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${debian_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}

Files: *
Copyright: ${copyright_holders}
License: Expat
 ${licence_text}
")
install(FILES ${debian_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# One package of every component, the Debian-only ones included.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
