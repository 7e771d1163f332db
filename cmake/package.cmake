# The download: Zelvane-<version>-win32.zip, written by `cmake --build <win32 build> --target
# package`. It holds the stripped Zelvane.exe that the tests ran and a plain-text read-me, side
# by side at the top of the archive, so that unzipping anywhere gives a program ready to start.
configure_file(${CMAKE_SOURCE_DIR}/resources/ReadMe.txt.in ${CMAKE_BINARY_DIR}/package/ReadMe.txt
               @ONLY NEWLINE_STYLE WIN32)
install(TARGETS Zelvane RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/package/ReadMe.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Zelvane-${PROJECT_VERSION}-win32)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
