if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "Build with clang (cmake --preset release): g++ 12 miscompiles the game's coroutines.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(ZYLA_ENGINE_FLAGS "" CACHE STRING "Extra compiler flags for the engine alone")

# The standard library of Debian 12 trips the deprecation warning in its own stable_sort.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations)
add_compile_options(-ffp-contract=off) # A seed plays out the same on every processor.
# With the C++ library named first, what shared libraries need of it does not drag unrelated objects out of our archives.
add_link_options(-fuse-ld=mold -lstdc++)

# Thin archives only point at their objects, so a one-file change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# No object holds the checkout's path, so checkouts in different folders share the compiler cache, and an object
# that was built in another checkout names no file of that one: objects name the checkout's files from its root
# ("tests/store/PurchasingTest.cpp"), in their debug information (so in AddressSanitizer's stacks) and in __FILE__
# (so in a test's failures). UBSan's reports take the path as the compiler was given it, whatever the map says, so
# they drop as many leading parts as the checkout's own path has, and checkouts as deep as one another share them. The
# prefix map does not keep a second checkout from finding the first one's objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options(-fdebug-compilation-dir=. -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*undefined")
    string(REGEX MATCHALL "[^/]+" checkout_parts "${PROJECT_SOURCE_DIR}")
    list(LENGTH checkout_parts checkout_depth)
    math(EXPR checkout_depth "${checkout_depth} + 1") # the root is the first part
    add_compile_options(-fsanitize-undefined-strip-path-components=${checkout_depth})
  endif()
endif()
