# The layers' include check. Fails when any file under CORE_DIR includes the toolkit, SDL,
# gui/ or platform/ (the core links the standard library only and knows no window), or when
# any file under PLATFORM_DIR includes gui/ (the platform layer serves the windows, not the
# other way round). Either directory may be given alone.
if(NOT CORE_DIR AND NOT PLATFORM_DIR)
  message(FATAL_ERROR "CORE_DIR or PLATFORM_DIR not set")
endif()

function(karvelon_find_offenders dir pattern out)
  file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.hpp" "${dir}/*.cpp")
  set(found "")
  foreach(f ${files})
    file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${pattern})")
    if(hits)
      list(APPEND found "${f}: ${hits}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(CORE_DIR)
  karvelon_find_offenders("${CORE_DIR}" "wx/|SDL|SDL2/|gui/|platform/" offenders)
  if(offenders)
    string(REPLACE ";" "\n" text "${offenders}")
    message(FATAL_ERROR "src/core must not include wxWidgets, SDL, gui/ or platform/:\n${text}")
  endif()
endif()

if(PLATFORM_DIR)
  karvelon_find_offenders("${PLATFORM_DIR}" "gui/" offenders)
  if(offenders)
    string(REPLACE ";" "\n" text "${offenders}")
    message(FATAL_ERROR "src/platform must not include gui/:\n${text}")
  endif()
endif()
