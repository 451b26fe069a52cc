# Builds the help book (a zip of resources/help, which wxHtmlHelpController reads as .htb)
# beside the program, where the program looks for it.
function(karvelon_help_book program help_dir)
  file(GLOB_RECURSE help_files CONFIGURE_DEPENDS "${help_dir}/*")
  set(book "${CMAKE_BINARY_DIR}/karvelon.htb")
  add_custom_command(OUTPUT "${book}"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${book}"
    COMMAND ${CMAKE_COMMAND} -E tar cf "${book}" --format=zip -- .
    WORKING_DIRECTORY "${help_dir}"
    DEPENDS ${help_files}
    VERBATIM)
  add_custom_target(karvelon_help ALL DEPENDS "${book}")
  add_dependencies(${program} karvelon_help)
endfunction()
