# Compiles a one-line source that includes HEADER with the include paths of
# one area's target (INCLUDES, a ;-list) and checks the outcome:
#
#   cmake -DCOMPILER=c++ -DINCLUDES=a;b -DHEADER=drawgridse/x/Y.h
#         -DEXPECT=rejected|allowed -DWORK=dir -P CheckInclude.cmake
#
# "rejected" passes only when the compiler stops because HEADER is not
# found (any other error is a broken check, not a proof of the layering);
# "allowed" passes when the source compiles.
foreach(var COMPILER INCLUDES HEADER EXPECT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckInclude.cmake: ${var} is not set")
  endif()
endforeach()

string(MAKE_C_IDENTIFIER "${HEADER}" probe)
set(source ${WORK}/${probe}.cpp)
file(WRITE ${source} "#include \"${HEADER}\"\n")
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${COMPILER} ${flags} ${source}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)

# GCC: "Y.h: No such file or directory"; clang: "'drawgridse/x/Y.h' file not found".
string(REGEX REPLACE "([.+])" "\\\\\\1" header_re "${HEADER}")
set(not_found "${header_re}: No such file or directory|'${header_re}' file not found")
if(EXPECT STREQUAL "rejected")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} was reachable, but this area must not see it")
  elseif(NOT out MATCHES "${not_found}")
    message(FATAL_ERROR "the probe of ${HEADER} failed for another reason:\n${out}")
  endif()
  message(STATUS "${HEADER}: not found, as it must be")
elseif(EXPECT STREQUAL "allowed")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${HEADER} must be reachable from this area:\n${out}")
  endif()
  message(STATUS "${HEADER}: compiles")
else()
  message(FATAL_ERROR "CheckInclude.cmake: EXPECT is ${EXPECT}, not rejected or allowed")
endif()
