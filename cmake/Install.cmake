# Installing the libraries, their headers and the two package descriptions:
# the CMake package (find_package(DrawGridSE) -> DrawGridSE::DrawGridSE) and
# drawgridse.pc for pkg-config.
#
#   <prefix>/lib/libdgse_*.a (.so with BUILD_SHARED_LIBS)
#   <prefix>/include/drawgridse/{platform/*,cell,grid,editors}/*.h
#   <prefix>/lib/cmake/DrawGridSE/DrawGridSE{Config,ConfigVersion,Targets}.cmake
#   <prefix>/lib/pkgconfig/drawgridse.pc

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Where the headers go, and the folder a host's compiler searches: a host
# writes <drawgridse/grid/TDrawGridSE.h>, so that no header of its own can
# stand in for one of ours.
set(DGSE_INSTALL_HEADER_DIR ${CMAKE_INSTALL_INCLUDEDIR}/drawgridse)
set(DGSE_INSTALL_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR})
set(DGSE_INSTALL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/DrawGridSE)
set(DGSE_INSTALL_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Every library of the package, in link order (each before those it needs),
# as drawgridse.pc lists them.
set(DGSE_INSTALLED_LIBRARIES
  dgse_drawgridse dgse_platform_grids dgse_platform_stdctrls dgse_platform_controls
  dgse_platform_backends dgse_platform_graphics dgse_platform_core)

function(dgse_install)
  install(TARGETS ${DGSE_INSTALLED_LIBRARIES} dgse_toolkit
    EXPORT DrawGridSETargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The headers of the toolkit and the components; those of the tests, the
  # demo, the tools and the benchmarks are not a host's.
  foreach(dir platform cell grid editors)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}
      DESTINATION ${DGSE_INSTALL_HEADER_DIR}
      FILES_MATCHING PATTERN "*.h")
  endforeach()
  install(FILES ${DGSE_GENERATED_INCLUDE_DIR}/drawgridse/platform/core/DrawGridSEVersion.h
    DESTINATION ${DGSE_INSTALL_HEADER_DIR}/platform/core)
  install(FILES ${PROJECT_SOURCE_DIR}/include/drawgridse/drawgridse.h ${PROJECT_SOURCE_DIR}/include/drawgridse/using.h
    DESTINATION ${DGSE_INSTALL_HEADER_DIR})

  install(EXPORT DrawGridSETargets
    NAMESPACE DrawGridSE::
    DESTINATION ${DGSE_INSTALL_CMAKE_DIR})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/DrawGridSEConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/DrawGridSEConfig.cmake
    INSTALL_DESTINATION ${DGSE_INSTALL_CMAKE_DIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/DrawGridSEConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES
    ${PROJECT_BINARY_DIR}/package/DrawGridSEConfig.cmake
    ${PROJECT_BINARY_DIR}/package/DrawGridSEConfigVersion.cmake
    DESTINATION ${DGSE_INSTALL_CMAKE_DIR})

  # drawgridse.pc finds its prefix from its own place, so that an install
  # with `cmake --install --prefix DIR` is right wherever DIR is.
  file(RELATIVE_PATH DGSE_PC_PREFIX_FROM_PCFILEDIR
    /prefix/${DGSE_INSTALL_PKGCONFIG_DIR} /prefix)
  string(REGEX REPLACE "/$" "" DGSE_PC_PREFIX_FROM_PCFILEDIR "${DGSE_PC_PREFIX_FROM_PCFILEDIR}")
  set(DGSE_PC_LIBS "")
  foreach(lib ${DGSE_INSTALLED_LIBRARIES})
    string(APPEND DGSE_PC_LIBS " -l${lib}")
  endforeach()
  # A host linking the static archives needs the libraries below them too;
  # a shared build needs them only at run time.
  if(BUILD_SHARED_LIBS)
    set(DGSE_PC_REQUIRES "Requires: cairo cairo-ft cairo-png\nRequires.private: freetype2 fontconfig harfbuzz icu-uc sdl2 x11 alsa")
  else()
    set(DGSE_PC_REQUIRES "Requires: cairo cairo-ft cairo-png freetype2 fontconfig harfbuzz icu-uc sdl2 x11 alsa")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/drawgridse.pc.in ${PROJECT_BINARY_DIR}/package/drawgridse.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/drawgridse.pc DESTINATION ${DGSE_INSTALL_PKGCONFIG_DIR})
endfunction()
