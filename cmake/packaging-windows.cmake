# What the Windows program installs, and the packages built from it with
# `cmake --build --preset win32 --target package` (or win64), on Linux with Debian's nsis:
#   wordlark-<version>-win32-setup.exe / -win64-setup.exe   the installer (packaging/windows)
#   wordlark-<version>-win32.zip / -win64.zip               the same files to unpack anywhere
# Both hold wordlark.exe, dsmouse.dll beside it (the program loads it from its own folder
# only), the licence, hunspell's licence (the program carries its library), and English data
# for the embedded thesaurus in thesaurus\ with their licences.

set(WORDLARK_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
install(TARGETS wordlark dsmouse RUNTIME DESTINATION . LIBRARY DESTINATION .)
install(FILES ${WORDLARK_WINDOWS_PACKAGING}/licence.txt DESTINATION .)
install(FILES ${WORDLARK_HUNSPELL_NOTICE} DESTINATION . RENAME hunspell-licence.txt)
install(FILES ${WORDLARK_HUNSPELL_MPL} DESTINATION . RENAME hunspell-MPL-1.1.txt)

# The thesaurus data from Debian's packages mythes-en-us (the thesaurus, from WordNet),
# hunspell-en-us (the dictionary that finds base forms) and wordnet-base (its lists of
# irregular English forms), each with its licence as Debian gives it. They are copied beside the built program too, where it finds them as the installed one
# does.
set(WORDLARK_THESAURUS_DATA
    /usr/share/mythes/th_en_US_v2.dat:th_en_US_v2.dat
    /usr/share/mythes/th_en_US_v2.idx:th_en_US_v2.idx
    /usr/share/doc/mythes-en-us/copyright:th_en_US_v2-licence.txt
    /usr/share/hunspell/en_US.aff:en_US.aff
    /usr/share/hunspell/en_US.dic:en_US.dic
    /usr/share/doc/hunspell-en-us/copyright:en_US-licence.txt
    /usr/share/wordnet/verb.exc:verb.exc
    /usr/share/wordnet/noun.exc:noun.exc
    /usr/share/wordnet/adj.exc:adj.exc
    /usr/share/wordnet/adv.exc:adv.exc
    /usr/share/doc/wordnet-base/copyright:wordnet-licence.txt)
set(WORDLARK_THESAURUS_DIR ${CMAKE_BINARY_DIR}/bin/thesaurus)
foreach(pair IN LISTS WORDLARK_THESAURUS_DATA)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 from)
  list(GET pair 1 name)
  if(NOT EXISTS ${from})
    message(FATAL_ERROR "${from} is missing: run scripts/install-deps.sh (it installs "
                        "mythes-en-us, hunspell-en-us and wordnet-base)")
  endif()
  configure_file(${from} ${WORDLARK_THESAURUS_DIR}/${name} COPYONLY)
  install(FILES ${WORDLARK_THESAURUS_DIR}/${name} DESTINATION thesaurus)
endforeach()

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
