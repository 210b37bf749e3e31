# Where an installed copy puts itself, as a desktop expects: the program in bin/, the content in
# share/brasklin-sim/content (found by the program without --content-dir), a menu entry and an icon.
# `cpack` makes a Debian package of the same layout.
include(GNUInstallDirs)

install(TARGETS brasklin-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brasklin-sim/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brasklin-sim.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brasklin-sim.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brasklin-sim)
set(CPACK_PACKAGE_VERSION 0.9.0)
set(CPACK_PACKAGE_VENDOR Quillmont)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Single-player case-opening game with a physical roulette, market and mini-games")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillmont <games@quillmont.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries are worked out from what the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
