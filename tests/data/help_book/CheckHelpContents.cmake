# cmake -DHELP_DIR=<pages> -DSTAGE_DIR=<scratch> -DBUILDER=<BuildHelpBook.cmake> -P CheckHelpContents.cmake
# Builds the book from the pages and checks that the contents and the index carry each title
# escaped once: "A wheel&#x27;s description" in a page is "A wheel's description" there.
execute_process(COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${HELP_DIR} -DSTAGE_DIR=${STAGE_DIR}
                        -DBOOK=${STAGE_DIR}.htb -P ${BUILDER}
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the help book was not built")
endif()
foreach(file karvelon.hhc karvelon.hhk)
  file(READ "${STAGE_DIR}/${file}" text)
  if(text MATCHES "&amp;#" OR text MATCHES "&amp;amp;")
    message(FATAL_ERROR "${file}: a title is escaped twice")
  endif()
  string(FIND "${text}" "value=\"A wheel's description\"" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${file}: the wheel description topic is not named \"A wheel's description\"")
  endif()
endforeach()
