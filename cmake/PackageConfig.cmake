# What another CMake project finds after `cmake --install`: the programs as
# imported targets dlgtools::dlgweave, dlgtools::palshift (and
# dlgtools::dlgshow, dlgtools::dlgedit and dlgtools::dlgdiff where they were
# built), the same names that
# add_subdirectory gives it, so its custom commands read alike either way:
#   find_package(dlgtools 2.0 REQUIRED)
#   add_custom_command(OUTPUT ... COMMAND dlgtools::dlgweave ...)
include(CMakePackageConfigHelpers)
set(dlgtools_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/dlgtools)
install(EXPORT dlgtools_programs NAMESPACE dlgtools:: FILE dlgtoolsPrograms.cmake
        DESTINATION ${dlgtools_config_dir})
file(WRITE ${PROJECT_BINARY_DIR}/dlgtoolsConfig.cmake
  "include(\"\${CMAKE_CURRENT_LIST_DIR}/dlgtoolsPrograms.cmake\")\n")
# The programs run on the host whatever the word size of the project using them.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/dlgtoolsConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/dlgtoolsConfig.cmake
              ${PROJECT_BINARY_DIR}/dlgtoolsConfigVersion.cmake
        DESTINATION ${dlgtools_config_dir})
