# Debian's libmythes for the Windows build of the thesaurus benchmark, which compares with it
# on the same files as on Linux: built statically from Debian's source package, which
# scripts/install-deps.sh unpacks (`apt-get source mythes`) beside hunspell's. Linked into the
# benchmark only, never into the program. Defines the target mythes_static.

set(mythes_trees)
file(GLOB mythes_trees LIST_DIRECTORIES true ${WORDLARK_HUNSPELL_SOURCE}/mythes-*)
list(FILTER mythes_trees INCLUDE REGEX "/mythes-[0-9.]+$")
list(SORT mythes_trees COMPARE NATURAL ORDER DESCENDING)
if(mythes_trees)
  list(GET mythes_trees 0 mythes_tree)
endif()
if(NOT mythes_trees OR NOT EXISTS ${mythes_tree}/mythes.cxx)
  message(FATAL_ERROR "No libmythes source in ${WORDLARK_HUNSPELL_SOURCE}: run "
                      "scripts/install-deps.sh (it unpacks Debian's source package there)")
endif()

add_library(mythes_static STATIC ${mythes_tree}/mythes.cxx)
target_include_directories(mythes_static SYSTEM PUBLIC ${mythes_tree})
target_compile_options(mythes_static PRIVATE -w)  # not our code
