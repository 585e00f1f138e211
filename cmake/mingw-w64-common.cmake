# SPDX-License-Identifier: GPL-3.0-or-later
# What both Windows builds share (mingw-w64.cmake, mingw-w64-i686.cmake name
# the compilers' triplet): POSIX threads (for std::thread), the GCC runtime
# linked in so the programs run on their own, and Wine to run them during
# the tests.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${KELM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KELM_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KELM_MINGW_TRIPLET} ${KELM_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
# Wine, through a wrapper that tells a start Wine did not make from a run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
