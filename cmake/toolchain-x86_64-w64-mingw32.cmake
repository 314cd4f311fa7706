# 64-bit Windows (PE32+): the same source, also the build that runs under 64-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(WORDLARK_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
