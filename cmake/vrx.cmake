# Build helpers shared by every folder.

# Compile stamps in the form the programs print ("16.49.39OCT 04, 1994"),
# taken when the build is configured.
string(TIMESTAMP VRX_STAMP_TIME "%H.%M.%S")
string(TIMESTAMP VRX_STAMP_MONTH "%b")
string(TOUPPER "${VRX_STAMP_MONTH}" VRX_STAMP_MONTH)
string(TIMESTAMP VRX_STAMP_DAY_YEAR "%d, %Y")
set(VRX_BUILD_STAMP "${VRX_STAMP_TIME}${VRX_STAMP_MONTH} ${VRX_STAMP_DAY_YEAR}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_stamp.h.in
               ${CMAKE_BINARY_DIR}/generated/build_stamp.h @ONLY)

# vrx_sources(<var> <folder>...): every .cpp below the folders.
function(vrx_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# vrx_library(<name> <folder>...): a program library, named like its main
# program without a lib prefix (programs are found by name at run time).
function(vrx_library name)
  vrx_sources(src ${ARGN})
  if(NOT src)
    return()
  endif()
  add_library(${name} SHARED ${src})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  # A call inside the library goes straight to its function, not through the
  # PLT: programs are found by name through the loader, never by interposing
  # one library's symbols on another's.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  target_link_libraries(${name} PUBLIC vrxrt)
endfunction()

# vrx_test(<name> <folder> <libs>...): one GoogleTest executable for a test folder.
function(vrx_test name dir)
  file(GLOB_RECURSE src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT src)
    return()
  endif()
  set(libs)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  add_executable(${name} ${src} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  target_link_libraries(${name} PRIVATE ${libs} vrxtestsupport GTest::gtest)
  target_compile_definitions(${name} PRIVATE VRX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             VRX_BIN_DIR="${VRX_BIN_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "VRX_LIBRARY_PATH=${VRX_BIN_DIR}")
endfunction()
