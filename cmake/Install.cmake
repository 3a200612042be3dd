# What `cmake --install` lays out, and the Debian package that CPack makes of it. The game finds its resources at
# ../share/twofold-orbit from its own folder, so any prefix works.
set(CMAKE_INSTALL_DOCDIR share/doc/twofold-orbit CACHE PATH "Where the documents go")
include(GNUInstallDirs)

set(TWOFOLD_INSTALL_SHARE ${CMAKE_INSTALL_DATADIR}/twofold-orbit)

install(TARGETS twofold-orbit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${TWOFOLD_INSTALL_SHARE}/assets
        PATTERN README.md EXCLUDE)
install(DIRECTORY ${TWOFOLD_RENDERED}/ DESTINATION ${TWOFOLD_INSTALL_SHARE}/rendered PATTERN .checked-* EXCLUDE)
install(FILES packaging/twofold-orbit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/window-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME twofold-orbit.svg)
install(DIRECTORY ${TWOFOLD_EXAMPLES}/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES README.md docs/licences.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twofold-orbit)
set(CPACK_PACKAGE_VENDOR "Twofold Orbit")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-button rhythm game with two planets, 18 worlds and a level editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Two planets circle each other along a path of floors, and you land each one on the beat. Eighteen worlds with \
their own music and scenery, speed trials, a level editor, and a browser for levels that players have made.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY twofold-orbit)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Twofold Orbit developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries come from the binary itself; fonts, the GL driver and the dialog programs are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-inter, fonts-noto-cjk, fonts-comfortaa, libgl1-mesa-dri, libegl-mesa0, zenity | kdialog, xdg-utils")
include(CPack)
