# The deliverables. Each library is made of the program folders of its
# subsystems; a folder that holds no source yet adds nothing.

vrx_library(VKIO services frame translate verbs datagen)
vrx_library(VRXAG driver dbaccess screens statements)
vrx_library(VRXVG runstate)

vrx_library(VRXAC document)

# Preprocessors: one library each, preproc/<name>/ plus the shared interface
# routines in preproc/common/.
foreach(pp VRXP0 VRXP1 VRXP2 VRXP3 VRXP4 VRXP5)
  string(TOLOWER ${pp} ppdir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/preproc/${ppdir})
    vrx_library(${pp} preproc/${ppdir} preproc/common)
  endif()
endforeach()

vrx_sources(VRXAN_SRC checkanim)
if(VRXAN_SRC)
  add_executable(VRXAN ${VRXAN_SRC})
  target_link_libraries(VRXAN PRIVATE vrxrt)
endif()

add_executable(zulmir ${CMAKE_SOURCE_DIR}/stamps/zulmir.cpp)

vrx_sources(HOST_SRC host)
if(HOST_SRC)
  # The commands are a library of their own, so that their tests link them.
  list(FILTER HOST_SRC EXCLUDE REGEX "/host/main\\.cpp$")
  add_library(vrxhost STATIC ${HOST_SRC})
  target_link_libraries(vrxhost PUBLIC vrxrt)
  target_compile_definitions(vrxhost PRIVATE VRX_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples/sample-batch"
                                             VRX_SITE_LIBRARY_DIR="${CMAKE_SOURCE_DIR}/examples/library")
  add_executable(vrx ${CMAKE_SOURCE_DIR}/host/main.cpp)
  target_link_libraries(vrx PRIVATE vrxhost)
endif()

# Stand-ins for outside tools (checker, animator, emulation tools, listing
# program) live under platform/tools/<name>/; each is an executable or, for
# programs called by name, a library.
file(GLOB VRX_TOOL_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/platform/tools/*)
foreach(tooldir IN LISTS VRX_TOOL_DIRS)
  if(EXISTS ${tooldir}/CMakeLists.txt)
    add_subdirectory(${tooldir})
  endif()
endforeach()
