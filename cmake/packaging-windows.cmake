# What the Windows program installs, and the packages built from it with
# `cmake --build --preset win32 --target package` (or win64), on Linux with Debian's nsis:
#   wordlark-<version>-win32-setup.exe / -win64-setup.exe   the installer (packaging/windows)
#   wordlark-<version>-win32.zip / -win64.zip               the same files to unpack anywhere
# Both hold wordlark.exe, dsmouse.dll beside it (the program loads it from its own folder
# only) and the licence.

set(WORDLARK_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
install(TARGETS wordlark dsmouse RUNTIME DESTINATION . LIBRARY DESTINATION .)
install(FILES ${WORDLARK_WINDOWS_PACKAGING}/licence.txt DESTINATION .)

# The template's own values: CPack hands on the variables named CPACK_*.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(WORDLARK_WINDOWS_ARCH win64)
  set(CPACK_WORDLARK_NSIS_TARGET amd64-unicode)  # a 64-bit installer for the 64-bit program
  set(CPACK_WORDLARK_NSIS_PROGRAM_FILES "$PROGRAMFILES64")
else()
  set(WORDLARK_WINDOWS_ARCH win32)
  set(CPACK_WORDLARK_NSIS_TARGET x86-unicode)
  set(CPACK_WORDLARK_NSIS_PROGRAM_FILES "$PROGRAMFILES")
endif()
# The installer's icon and version information are the program's (src/platform/win32).
set(CPACK_WORDLARK_ICON ${PROJECT_SOURCE_DIR}/resources/wordlark.ico)
set(CPACK_WORDLARK_COPYRIGHT "${WORDLARK_COPYRIGHT}")
set(CPACK_WORDLARK_FILE_VERSION_DOTS "${WORDLARK_FILE_VERSION_DOTS}")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Wordlark)
set(CPACK_PACKAGE_VENDOR "The Wordlark authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Wordlark)
set(CPACK_PACKAGE_FILE_NAME wordlark-${PROJECT_VERSION}-${WORDLARK_WINDOWS_ARCH})
set(CPACK_STRIP_FILES OFF)  # stripped when linked
# The installer from our own template (NSIS.template.in there), not CPack's.
set(CPACK_MODULE_PATH ${WORDLARK_WINDOWS_PACKAGING})
# The installer's name has -setup after the zip's.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackWindowsNames.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "
if(CPACK_GENERATOR STREQUAL \"NSIS\")
  set(CPACK_PACKAGE_FILE_NAME \"\${CPACK_PACKAGE_FILE_NAME}-setup\")
endif()
")
include(CPack)
