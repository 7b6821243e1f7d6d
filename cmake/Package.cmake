# The release archive of the Windows program: Mivo-<version>-<win32|win64>.zip with Mivo.exe, a
# read-me and the licence, made by CPack (scripts/release.sh makes both and their SHA256SUMS).
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(MIVO_PLATFORM win64)
  set(MIVO_WINDOWS "64-bit Windows")
  set(MIVO_SUPPORTED "64-bit editions of Windows Vista or later: Vista, 7, 8, 8.1, 10 and 11.\r\n\
On a 32-bit Windows use the 32-bit archive (win32) instead.")
else()
  set(MIVO_PLATFORM win32)
  set(MIVO_WINDOWS "32-bit Windows")
  set(MIVO_SUPPORTED "Windows Vista or later: Vista, 7, 8, 8.1, 10 and 11, 32-bit or 64-bit.")
endif()
string(APPEND MIVO_SUPPORTED "\r\nIt does not run on Windows XP or earlier.")
set(MIVO_README_TITLE "Kestrum's Quorvix ${PROJECT_VERSION} for ${MIVO_WINDOWS}")
string(LENGTH "${MIVO_README_TITLE}" title_length)
string(REPEAT "=" ${title_length} MIVO_README_RULE)

# Text for Windows' Notepad: CR LF line ends (NEWLINE_STYLE converts the template's lines, not the
# line breaks inside a variable).
set(MIVO_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/res/ReadMe.txt.in ${MIVO_PACKAGE_FILES}/ReadMe.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${MIVO_PACKAGE_FILES}/License.txt @ONLY NEWLINE_STYLE CRLF)

install(TARGETS Mivo RUNTIME DESTINATION .)
install(FILES ${MIVO_PACKAGE_FILES}/ReadMe.txt ${MIVO_PACKAGE_FILES}/License.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Mivo)
set(CPACK_PACKAGE_VENDOR Kestrum)
set(CPACK_PACKAGE_FILE_NAME Mivo-${PROJECT_VERSION}-${MIVO_PLATFORM})
# The files at the archive's top: Windows' "Extract All" already makes a folder of the archive's name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_MIVO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReproducibleArchives.cmake)
include(CPack)
