if(WIN32)
    # Windows: everything in one folder, the settings and languages beside
    # the executables, as the program looks for them; a portable .zip and a
    # per-user installer (NSIS, our own template in cmake/windows). The
    # programs link the compiler's runtime statically: nothing else to ship.
    if(KELM_BUILD_WIN32)
        install(TARGETS kelmcalc RUNTIME DESTINATION .)
    endif()
    if(KELM_BUILD_CLI)
        install(TARGETS kelmcalc-cli RUNTIME DESTINATION .)
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/window/lang/Deutsch.lang
                  ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION .)
    list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_NAME kelmcalc)
    set(CPACK_PACKAGE_VENDOR "The Kelm's Calc developers")
    # The 64-bit and the 32-bit build each make their packages, named apart.
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_PACKAGE_FILE_NAME kelmcalc-${PROJECT_VERSION}-win64)
        set(CPACK_NSIS_KELM_TARGET amd64-unicode)
    else()
        set(CPACK_PACKAGE_FILE_NAME kelmcalc-${PROJECT_VERSION}-win32)
        set(CPACK_NSIS_KELM_TARGET x86-unicode)
    endif()
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kelm's Calc")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY kelmcalc)
    set(CPACK_NSIS_PACKAGE_NAME "Kelm's Calc ${PROJECT_VERSION}")
    set(CPACK_NSIS_DISPLAY_NAME "Kelm's Calc")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/win32/icons/app.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/win32/icons/app.ico)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    set(CPACK_STRIP_FILES ON)
    include(CPack)
    return()
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the program (DESTDIR honoured), following the
# file-system hierarchy, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(KELM_APP_ID org.example.kelmcalc)
set(KELM_DIST ${PROJECT_SOURCE_DIR}/dist)
set(KELM_DIST_OUT ${PROJECT_BINARY_DIR}/dist)
foreach(page kelmcalc.1 kelmcalc-cli.1 ${KELM_APP_ID}.metainfo.xml copyright)
    configure_file(${KELM_DIST}/${page} ${KELM_DIST_OUT}/${page} @ONLY)
endforeach()

if(KELM_BUILD_CLI)
    install(TARGETS kelmcalc-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${KELM_DIST_OUT}/kelmcalc-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${KELM_DIST}/kelmcalc-cli.bash
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME kelmcalc-cli)
endif()

if(KELM_BUILD_GUI)
    install(TARGETS kelmcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${KELM_DIST_OUT}/kelmcalc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${KELM_DIST}/${KELM_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KELM_DIST_OUT}/${KELM_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/window/pictures/app.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${KELM_APP_ID}.svg)
    # Its presence beside bin/ is what tells the program it is installed.
    install(FILES ${PROJECT_SOURCE_DIR}/window/lang/Deutsch.lang
            DESTINATION ${CMAKE_INSTALL_DATADIR}/${KELM_DATA_NAME}/lang)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${KELM_DIST_OUT}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelmcalc)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmcalc)
set(CPACK_PACKAGE_VENDOR "The Kelm's Calc developers")
set(CPACK_PACKAGE_CONTACT "Kelm's Calc developers <${KELM_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video bitrate calculator for a DVD film on CDs")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kelmcalc)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelm's Calc developers <${KELM_CONTACT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries' own dependencies do not say: Qt's window-system
# plugins, and the face that stands in for the design's Windows fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
# The first line is the summary above; paragraphs are separated by empty lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kelm's Calc works out the video bitrate to enter in a video compressor so
that a DVD film fits on one or more CDs, from the running time (typed, or
read from the DVD's title files), the number and size of the CDs and the
audio bitrate, by a constant-bitrate formula or the Dezara heuristic.

It also offers a frame-size calculator, a list of audio bitrates, DVD
detection in the drives and a folder of saved DVDs, interface languages,
and kelmcalc-cli for the same calculations in scripts.

License: GPL-3.0-or-later.")
set(CPACK_STRIP_FILES ON)
include(CPack)
