# The layering, enforced by the include paths. Each area of the tree (a
# toolkit folder, cells, editors, the grid) compiles against an include root
# of its own, made here in the build tree, that holds one link: its own
# folder, as drawgridse/<folder>. A target sees its own root and, through
# what it links, the roots of the areas below it, and nothing else, so an
# include that reaches up or sideways is not found:
#
#   platform/core < graphics < backends < controls < stdctrls | grids
#   core, graphics < cell;  cell, stdctrls < editors;  editors, grids < grid
#
# The installed package keeps its one include/drawgridse tree
# (cmake/Install.cmake); the source folder include/drawgridse holds only
# the umbrella headers, drawgridse.h (the component library's root links
# it) and using.h (the core's). tests/layering checks that a reach upwards
# is refused.

set(DGSE_INCLUDE_ROOTS_DIR ${PROJECT_BINARY_DIR}/include-roots)

# dgse_include_root(AREA LINK SOURCE [LINK SOURCE]...): the root of AREA,
# ${DGSE_INCLUDE_ROOTS_DIR}/AREA, with drawgridse/LINK pointing at SOURCE
# (relative to the source tree) for each pair; its folder in DGSE_ROOT_<AREA>.
function(dgse_include_root area)
  set(root ${DGSE_INCLUDE_ROOTS_DIR}/${area})
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs link source)
    set(link ${root}/drawgridse/${link})
    set(source ${PROJECT_SOURCE_DIR}/${source})
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} current)
      if(current STREQUAL source)
        continue()
      endif()
      file(REMOVE ${link})
    endif()
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
  endwhile()
  set(DGSE_ROOT_${area} ${root} PARENT_SCOPE)
endfunction()

# The root of a folder that is an area by itself: drawgridse/DIR -> DIR.
function(dgse_area_root area dir)
  dgse_include_root(${area} ${dir} ${dir} ${ARGN})
  set(DGSE_ROOT_${area} ${DGSE_ROOT_${area}} PARENT_SCOPE)
endfunction()
