# Sources are found by folder: adding a file never means editing the build.

# zyla_sources(<variable> <folder> [ONLY <regex>] [EXCEPT <regex>]): the sources in and below the folder.
function(zyla_sources variable folder)
  cmake_parse_arguments(arg "" "ONLY;EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(arg_ONLY)
    list(FILTER sources INCLUDE REGEX ${arg_ONLY})
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zyla_library(<name> <folder> [ONLY <regex>] [EXCEPT <regex>] [LINK ...] [PRIVATE ...] [FLAGS ...]).
# A folder without sources gives a library that only hands on what it links.
function(zyla_library name folder)
  cmake_parse_arguments(arg "" "ONLY;EXCEPT" "LINK;PRIVATE;FLAGS" ${ARGN})
  zyla_sources(sources ${folder} ONLY ${arg_ONLY} EXCEPT ${arg_EXCEPT})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_LINK})
    return()
  endif()
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})
  target_compile_options(${name} PRIVATE ${arg_FLAGS})
endfunction()

# zyla_program(<name> <folder> [ONLY <regex>] [EXCEPT <regex>] [LINK ...] [AFTER <target>...]).
# No sources, no program.
function(zyla_program name folder)
  cmake_parse_arguments(arg "" "ONLY;EXCEPT" "LINK;AFTER" ${ARGN})
  zyla_sources(sources ${folder} ONLY ${arg_ONLY} EXCEPT ${arg_EXCEPT})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  if(arg_AFTER)
    add_dependencies(${name} ${arg_AFTER})
  endif()
endfunction()

# zyla_main(<name> <folder> LINK ... [AFTER ...]): a program of the folder's main.cpp alone; the rest is a library.
function(zyla_main name folder)
  zyla_program(${name} ${folder} ONLY "^${folder}/main\\.cpp$" ${ARGN})
endfunction()

# zyla_tests(<name> <folder> GROUP <target> [EXCEPT <regex>] LINK ...): a test program, built only when asked for.
include(GoogleTest)
function(zyla_tests name folder)
  cmake_parse_arguments(arg "" "GROUP" "" ${ARGN})
  zyla_program(${name} ${folder} ${arg_UNPARSED_ARGUMENTS} AFTER content)
  if(TARGET ${name})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(${arg_GROUP} ${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()
