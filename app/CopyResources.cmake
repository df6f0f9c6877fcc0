# Copies the files the program reads from its own folder, those that exist so far.
if(EXISTS ${SOURCE}/tips.txt)
  file(COPY ${SOURCE}/tips.txt DESTINATION ${TARGET})
endif()
# The numbered texts of the translated interfaces.
file(GLOB language_strings ${SOURCE}/strings-*.txt)
if(language_strings)
  file(COPY ${language_strings} DESTINATION ${TARGET})
endif()
if(IS_DIRECTORY ${SOURCE}/help)
  file(COPY ${SOURCE}/help DESTINATION ${TARGET})
endif()
