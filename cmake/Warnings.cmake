# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler warnings of every target of ours, in one place: one interface
# target with the flags each compiler takes, linked to all targets made after
# this file is included. KELM_WARNINGS_AS_ERRORS makes them errors.
add_library(kelm_warnings INTERFACE)
target_compile_options(kelm_warnings INTERFACE
    # Designated initialisers name the members they set and leave the rest at
    # their defaults on purpose.
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wno-missing-field-initializers>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->
    $<$<BOOL:${KELM_WARNINGS_AS_ERRORS}>:$<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>>)
link_libraries(kelm_warnings)
