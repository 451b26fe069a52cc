# Builds the help book karvelon.htb beside the program, where the program looks for it.
#
# The book is a zip that wxHtmlHelpController reads: every page under resources/help (with its
# pictures), and a project, contents and index file generated from the pages themselves, so
# each topic is one self-contained file:
#   <title>             the topic's name in the contents and the index
#   <meta name="context" content="1127">        the topic's help context number(s), opened by
#                                               number (several numbers: comma separated)
#   <meta name="keywords" content="a, b">       more index entries (optional)
#   <meta name="section" content="Menu commands">  this page heads the contents of its folder
# contents.html is the contents page; pages follow it folder by folder, sorted by title.
function(karvelon_help_book program help_dir)
  file(GLOB_RECURSE help_files CONFIGURE_DEPENDS "${help_dir}/*")
  set(book "${CMAKE_BINARY_DIR}/karvelon.htb")
  add_custom_command(OUTPUT "${book}"
    COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${help_dir} -DSTAGE_DIR=${CMAKE_BINARY_DIR}/help-book
            -DBOOK=${book} -P ${CMAKE_SOURCE_DIR}/cmake/BuildHelpBook.cmake
    DEPENDS ${help_files} ${CMAKE_SOURCE_DIR}/cmake/BuildHelpBook.cmake
    VERBATIM)
  add_custom_target(karvelon_help ALL DEPENDS "${book}")
  add_dependencies(${program} karvelon_help)
endfunction()
