# Where an installed copy puts itself (BRASKLIN_INSTALL_BINDIR and BRASKLIN_INSTALL_CONTENTDIR, set in
# the top CMakeLists.txt), with its menu entry, icon, AppStream record and manual page. `cpack` makes
# a Debian package of the same layout under /usr; packaging/README.md says what each part is for.
include(GNUInstallDirs)

install(TARGETS brasklin-sim RUNTIME DESTINATION ${BRASKLIN_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${BRASKLIN_INSTALL_CONTENTDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brasklin-sim.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brasklin-sim.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(BRASKLIN_METAINFO ${PROJECT_BINARY_DIR}/packaging/example.quillmont.BrasklinSim.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/example.quillmont.BrasklinSim.metainfo.xml.in ${BRASKLIN_METAINFO} @ONLY)
install(FILES ${BRASKLIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page is made from the program's own --help and --version, so the two never disagree.
find_program(BRASKLIN_HELP2MAN help2man)
if(BRASKLIN_HELP2MAN)
  set(manual ${PROJECT_BINARY_DIR}/packaging/brasklin-sim.6.gz)
  add_custom_command(OUTPUT ${manual}
    COMMAND ${BRASKLIN_HELP2MAN} --no-info --section=6 --name=${PROJECT_DESCRIPTION}
            --output=${PROJECT_BINARY_DIR}/packaging/brasklin-sim.6 $<TARGET_FILE:brasklin-sim>
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/packaging/brasklin-sim.6
    DEPENDS brasklin-sim VERBATIM)
  add_custom_target(manual ALL DEPENDS ${manual})
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man is not installed: no manual page (tools/packages.txt lists it)")
endif()

# What Debian asks of every package in /usr/share/doc/<package>: the copyright and a compressed
# changelog, both reproducible (gzip -n keeps no time stamp).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/brasklin-sim)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brasklin-sim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BRASKLIN_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR Quillmont)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
# Plain paragraphs: CPack indents the lines and marks the empty one as Debian's format asks.
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillmont <games@quillmont.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillmont.example/brasklin-sim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Control files and folders with the modes Debian expects.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The program is stripped and its debug symbols go into brasklin-sim-dbgsym (a RelWithDebInfo build),
# found by the program's build ID. CPACK_STRIP_FILES must stay off: CPack splits only what is unstripped.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# The libraries the program links are worked out by dpkg-shlibdeps. The rest are loaded at run time
# and so invisible to it: libepoxy opens the GL and EGL libraries with dlopen (libgl1, libegl1),
# which draw through a Mesa driver (libgl1-mesa-dri); the rewards open their addresses with xdg-open
# (xdg-utils); the text is drawn in DejaVu Sans, found through fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, xdg-utils, fonts-dejavu-core")
include(CPack)
