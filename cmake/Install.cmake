# The headers and the package for find_package(Orvelle). Each target installs itself.
include(CMakePackageConfigHelpers)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvelle)

install(DIRECTORY src/orv DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
install(EXPORT OrvelleTargets NAMESPACE Orvelle:: DESTINATION ${packageDir})

configure_package_config_file(cmake/OrvelleConfig.cmake.in OrvelleConfig.cmake INSTALL_DESTINATION ${packageDir})
write_basic_package_version_file(OrvelleConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvelleConfig.cmake ${PROJECT_BINARY_DIR}/OrvelleConfigVersion.cmake
        DESTINATION ${packageDir})
