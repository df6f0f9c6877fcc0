# Copies the files the program reads from its own folder, those that exist so far.
if(EXISTS ${SOURCE}/tips.txt)
  file(COPY ${SOURCE}/tips.txt DESTINATION ${TARGET})
endif()
if(IS_DIRECTORY ${SOURCE}/help)
  file(COPY ${SOURCE}/help DESTINATION ${TARGET})
endif()
