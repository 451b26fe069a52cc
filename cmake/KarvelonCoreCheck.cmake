# Runs the include check before the core library is compiled, so a toolkit include in core breaks the build.
function(karvelon_guard_core target core_dir)
  add_custom_target(${target}_include_check
    COMMAND ${CMAKE_COMMAND} -DCORE_DIR=${core_dir} -P ${CMAKE_SOURCE_DIR}/cmake/CheckCoreIncludes.cmake
    COMMENT "Checking that the core includes neither wxWidgets nor SDL"
    VERBATIM)
  add_dependencies(${target} ${target}_include_check)
endfunction()
