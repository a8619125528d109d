# The build id of the printing module: a hash of the headers of every type
# that crosses between the program and its module, of the version and of
# the compiler, so that a module is taken only by a program built from the
# same source of those types. No time, path or random part goes in: two
# builds of one source agree bit for bit.
#
#   print_module_build_id(OUT_VARIABLE HEADER...)
function(print_module_build_id out_variable)
  set(text "${PROJECT_VERSION}\n${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}\n")
  foreach(header IN LISTS ARGN)
    file(READ ${header} content)
    cmake_path(GET header FILENAME name)
    string(APPEND text "${name}\n${content}")
  endforeach()
  string(SHA256 id "${text}")
  set(${out_variable} ${id} PARENT_SCOPE)
endfunction()

# Writes FOLDER/print_module_build_id.h with the id of HEADER..., rewritten
# only when the id changes.
function(write_print_module_build_id folder)
  print_module_build_id(id ${ARGN})
  file(CONFIGURE OUTPUT ${folder}/print_module_build_id.h CONTENT
    "// Made by CMake from the headers of the printing module's boundary.\n#pragma once\n#define MERIVANE_PRINT_MODULE_BUILD_ID \"${id}\"\n")
endfunction()
