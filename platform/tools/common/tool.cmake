# vrx_tool(<NAME>): one stand-in executable for an outside tool, built into
# the toolset's folder. Every stand-in is the one main program below; the
# tool's name says what it does.
function(vrx_tool name)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/platform/tools/common/standin_main.cpp)
  target_compile_definitions(${name} PRIVATE VRX_TOOL_NAME="${name}")
  target_link_libraries(${name} PRIVATE vrxchecker)
endfunction()
