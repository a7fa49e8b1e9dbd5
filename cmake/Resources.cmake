# The component library's resources.
#
#   resources/bitmaps.txt   readable source of the bitmaps (one character a pixel)
#   resources/NAME.bmp      the 4-bit BMP files made from it, committed
#
# dgse_resgen (tools/) makes the BMPs from the source into the build tree
# (a test compares them with the committed ones; the target
# dgse_update_bitmaps copies them over the committed ones after an edit), and
# embeds the committed BMPs into a generated source whose function
# RegisterDrawGridSEResources (grid/DrawGridSEResources.h) registers them
# under the module's instance handle. DGSE_RESOURCE_SOURCES names that source
# for the component library.

set(DGSE_RESOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)
set(DGSE_GENERATED_BITMAP_DIR ${PROJECT_BINARY_DIR}/resources/generated)
set(_dgse_bitmap_source ${DGSE_RESOURCE_DIR}/bitmaps.txt)

add_executable(dgse_resgen ${PROJECT_SOURCE_DIR}/tools/ResourceGen.cpp)

# The bitmap names are those the source declares.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_dgse_bitmap_source})
file(STRINGS ${_dgse_bitmap_source} _dgse_bitmap_lines REGEX "^bitmap ")
set(_dgse_generated_bitmaps)
set(_dgse_committed_bitmaps)
foreach(_line ${_dgse_bitmap_lines})
  string(REGEX REPLACE "^bitmap ([A-Za-z0-9_]+).*" "\\1" _name "${_line}")
  list(APPEND _dgse_generated_bitmaps ${DGSE_GENERATED_BITMAP_DIR}/${_name}.bmp)
  list(APPEND _dgse_committed_bitmaps ${DGSE_RESOURCE_DIR}/${_name}.bmp)
endforeach()

add_custom_command(
  OUTPUT ${_dgse_generated_bitmaps}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DGSE_GENERATED_BITMAP_DIR}
  COMMAND dgse_resgen bitmaps ${_dgse_bitmap_source} ${DGSE_GENERATED_BITMAP_DIR}
  DEPENDS dgse_resgen ${_dgse_bitmap_source}
  COMMENT "Making the bitmaps from resources/bitmaps.txt"
  VERBATIM)

# The generated bitmaps are a dependency too, so that every build of the
# library leaves them ready for the test that compares them.
set(_dgse_embedded ${PROJECT_BINARY_DIR}/resources/EmbeddedResources.cpp)
add_custom_command(
  OUTPUT ${_dgse_embedded}
  COMMAND dgse_resgen embed ${_dgse_embedded} ${_dgse_committed_bitmaps}
  DEPENDS dgse_resgen ${_dgse_committed_bitmaps} ${_dgse_generated_bitmaps}
  COMMENT "Embedding the bitmaps of resources/"
  VERBATIM)

add_custom_target(dgse_update_bitmaps
  COMMAND ${CMAKE_COMMAND} -E copy ${_dgse_generated_bitmaps} ${DGSE_RESOURCE_DIR}
  DEPENDS ${_dgse_generated_bitmaps}
  COMMENT "Refreshing the committed bitmaps from resources/bitmaps.txt"
  VERBATIM)

set(DGSE_RESOURCE_SOURCES ${_dgse_embedded})
