# Hunspell's library for the Windows program, built statically from Debian's source package:
# Debian ships no Windows build of it. scripts/install-deps.sh unpacks the package with
# `apt-get source hunspell` into WORDLARK_HUNSPELL_SOURCE; the newest hunspell-* folder there
# is built. Defines the target hunspell_static, and WORDLARK_HUNSPELL_NOTICE and
# WORDLARK_HUNSPELL_MPL, the licence texts that ship beside the program.

set(WORDLARK_HUNSPELL_SOURCE /usr/local/src/wordlark CACHE PATH
    "Where scripts/install-deps.sh unpacked Debian's hunspell source package")

file(GLOB hunspell_trees LIST_DIRECTORIES true ${WORDLARK_HUNSPELL_SOURCE}/hunspell-*)
list(FILTER hunspell_trees INCLUDE REGEX "/hunspell-[0-9.]+$")
list(SORT hunspell_trees COMPARE NATURAL ORDER DESCENDING)
if(hunspell_trees)
  list(GET hunspell_trees 0 hunspell_tree)
endif()
if(NOT hunspell_trees OR NOT EXISTS ${hunspell_tree}/src/hunspell/hunspell.h)
  message(FATAL_ERROR "No hunspell source in ${WORDLARK_HUNSPELL_SOURCE}: run "
                      "scripts/install-deps.sh (it unpacks Debian's source package there)")
endif()
message(STATUS "Hunspell from ${hunspell_tree}")

set(hunspell_sources affentry.cxx affixmgr.cxx csutil.cxx filemgr.cxx hashmgr.cxx hunspell.cxx
    hunzip.cxx phonet.cxx replist.cxx suggestmgr.cxx)
list(TRANSFORM hunspell_sources PREPEND ${hunspell_tree}/src/hunspell/)

# Files are opened by their UTF-8 path given with the \\?\ prefix only in the library's branch
# for Microsoft's compiler; mingw has the same wide-character calls, so the branch is taken
# for every Windows compiler. The copy in the build tree is compiled in the original's place.
set(hunspell_csutil ${hunspell_tree}/src/hunspell/csutil.cxx)
file(READ ${hunspell_csutil} csutil_text)
set(msvc_only "#if defined(_WIN32) && defined(_MSC_VER)\n#define WIN32_LONG_PATH_PREFIX")
string(FIND "${csutil_text}" "${msvc_only}" msvc_only_at)
if(msvc_only_at EQUAL -1)
  message(FATAL_ERROR "${hunspell_csutil} no longer opens wide paths as expected")
endif()
string(REPLACE "${msvc_only}" "#if defined(_WIN32)\n#define WIN32_LONG_PATH_PREFIX" csutil_text
               "${csutil_text}")
file(WRITE ${CMAKE_BINARY_DIR}/hunspell/csutil.cxx.new "${csutil_text}")
configure_file(${CMAKE_BINARY_DIR}/hunspell/csutil.cxx.new ${CMAKE_BINARY_DIR}/hunspell/csutil.cxx
               COPYONLY)  # rewritten only when it changes: no rebuild at every configure
list(TRANSFORM hunspell_sources REPLACE ".*/csutil\\.cxx$" ${CMAKE_BINARY_DIR}/hunspell/csutil.cxx)

add_library(hunspell_static STATIC ${hunspell_sources})
target_include_directories(hunspell_static PRIVATE ${hunspell_tree}/src/hunspell)
target_include_directories(hunspell_static SYSTEM INTERFACE ${hunspell_tree}/src/hunspell)
target_compile_definitions(hunspell_static PUBLIC HUNSPELL_STATIC PRIVATE BUILDING_LIBHUNSPELL)
# Not our code: its warnings are not ours to fix.
target_compile_options(hunspell_static PRIVATE -w)

# Hunspell is under the MPL 1.1, the GPL 2 or the LGPL 2.1, at the user's choice; its notice
# says so, and the MPL's text goes with it.
set(WORDLARK_HUNSPELL_NOTICE ${hunspell_tree}/license.hunspell)
set(WORDLARK_HUNSPELL_MPL ${hunspell_tree}/COPYING.MPL)
