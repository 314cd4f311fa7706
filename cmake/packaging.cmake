# What is installed beside the program, and the packages built from it.
#
# Linux: `cmake --install` puts the desktop entry, the icons, the AppStream metainfo, the manual
# page and the package documents under the prefix; the target `package` builds the Debian
# package wordlark_<version>_<arch>.deb from the same installation, with the prefix /usr.

if(NOT WIN32)
  set(WORDLARK_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/linux)
  set(WORDLARK_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package-files)
  set(WORDLARK_PACKAGE_MAINTAINER "The Wordlark authors <${WORDLARK_SUPPORT_ADDRESS}>")
  # The software centres' name for the program: the maker's domain, reversed.
  set(WORDLARK_APPSTREAM_ID example.wordlark.wordlark)
  string(REGEX MATCH "^https?://[^/]+/" WORDLARK_HOMEPAGE "${WORDLARK_CONTACT_URL}")
  set(WORDLARK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/wordlark)

  # The changelog's newest entry is the package's version: a new version needs an entry.
  file(STRINGS ${WORDLARK_PACKAGING}/changelog.in newest LIMIT_COUNT 1)
  if(NOT newest MATCHES "^wordlark \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/linux/changelog.in has no entry for version "
                        "${PROJECT_VERSION} at its top: \"${newest}\"")
  endif()
  configure_file(${WORDLARK_PACKAGING}/changelog.in ${WORDLARK_PACKAGE_FILES}/changelog @ONLY)
  configure_file(${WORDLARK_PACKAGING}/wordlark.metainfo.xml.in
                 ${WORDLARK_PACKAGE_FILES}/${WORDLARK_APPSTREAM_ID}.metainfo.xml @ONLY)

  # Manual page and changelog compressed as Debian wants them: the most, without a timestamp.
  set(compressed)
  foreach(source ${WORDLARK_PACKAGING}/wordlark.1 ${WORDLARK_PACKAGE_FILES}/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${WORDLARK_PACKAGE_FILES}/${name}.gz
                       COMMAND gzip -9nc ${source} > ${WORDLARK_PACKAGE_FILES}/${name}.gz
                       DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${WORDLARK_PACKAGE_FILES}/${name}.gz)
  endforeach()
  add_custom_target(package_files ALL DEPENDS ${compressed})

  install(FILES ${WORDLARK_PACKAGING}/wordlark.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${WORDLARK_PACKAGE_FILES}/${WORDLARK_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 24 32 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/wordlark-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME wordlark.png)
  endforeach()
  install(FILES ${WORDLARK_PACKAGE_FILES}/wordlark.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${WORDLARK_PACKAGING}/copyright ${WORDLARK_PACKAGE_FILES}/changelog.gz
          DESTINATION ${WORDLARK_DOC_DIR})
  install(FILES ${WORDLARK_PACKAGING}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME wordlark)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME wordlark)
  set(CPACK_PACKAGE_VENDOR "The Wordlark authors")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "synonyms for the selected word in any program")
  set(CPACK_PACKAGE_DESCRIPTION "\
Wordlark puts a thesaurus under the mouse pointer in any program. Select a
word, hold Alt and right-click it: a menu of synonyms pops up at the pointer.
Choose one and it replaces the selection; the clipboard comes back as it was.
A tray icon offers the thesaurus dialog and the help window.

The synonyms come from the MyThes thesaurus of the user's language; hunspell
finds the base forms of inflected words. Wordlark runs on X11 (and XWayland).")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WORDLARK_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WORDLARK_HOMEPAGE}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The thesaurus and the stemmer's dictionaries are data the user may choose (any language);
  # wordnet-base's lists of irregular English forms ("went" of "go"); xdg-open opens the help
  # window's contact page.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "mythes-en-us | mythes-thesaurus, hunspell-en-us | hunspell-dictionary, wordnet-base, xdg-utils")
  # In a Wayland session Wordlark's windows and menus run on XWayland; the Wayland parts need
  # only libwayland-client and xkbcommon, which the shared-library dependencies bring.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xwayland")
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  # Independent of the umask of whoever builds the package.
  set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  include(CPack)
endif()
