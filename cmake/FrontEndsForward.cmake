# SPDX-License-Identifier: GPL-3.0-or-later
# A front end only shows controls and forwards events: what is computed,
# converted or read from a DVD is the window layer's. Fail the configure step
# when a front end's file includes the calculations, the DVD model, the
# number conversions or the library's calls directly.
function(kelm_check_front_end_includes)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE files "${dir}/*.cpp" "${dir}/*.h")
        foreach(file IN LISTS files)
            file(STRINGS "${file}" includes
                 REGEX "^#include \"(core/calc/|core/dvd/|core/common/intconv\\.h|platform/vstrip\\.h)")
            if(includes)
                message(FATAL_ERROR "${file} is a front end's file but includes ${includes}; "
                                    "ask the window layer instead")
            endif()
        endforeach()
    endforeach()
endfunction()
