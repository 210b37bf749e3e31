# Installs the build into a fresh prefix, stripped as a package is, and checks that the installed
# game finds its own content without --content-dir and holds no path of the build machine: it plays
# headless, a catalogue removed from the installed content (not the source tree's) makes its content
# check fail, and with no content at all it names the places it tried. Run by ctest as
# program.installed. Arguments: -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -DMANUAL=ON|OFF
# -DSANITIZED=ON|OFF (the sanitizers keep the source file of every check they make in the program, so a
# sanitized build is not checked for build paths).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(files games/brasklin-sim share/applications/brasklin-sim.desktop
          share/icons/hicolor/scalable/apps/brasklin-sim.svg share/games/brasklin-sim/content/catalogue.json
          share/metainfo/example.quillmont.BrasklinSim.metainfo.xml share/doc/brasklin-sim/copyright
          share/doc/brasklin-sim/changelog.Debian.gz)
if(MANUAL)
  list(APPEND files share/man/man6/brasklin-sim.6.gz)
endif()
foreach(file ${files})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

set(program ${PREFIX}/games/brasklin-sim)
if(NOT SANITIZED)
  file(STRINGS ${program} build_paths REGEX "${SOURCE_DIR}|${BUILD_DIR}")
  if(build_paths)
    list(GET build_paths 0 first)
    message(FATAL_ERROR "the installed program names a folder of the build: ${first}")
  endif()
endif()

execute_process(COMMAND ${program} --headless --frames 5 --data-dir ${PREFIX}/data
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game did not run: ${result}")
endif()
file(REMOVE ${PREFIX}/share/games/brasklin-sim/content/catalogue.json)
execute_process(COMMAND ${program} --check-content RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the installed game read a content folder other than its own")
endif()
file(REMOVE_RECURSE ${PREFIX}/share/games/brasklin-sim/content)
execute_process(COMMAND ${program} --check-content RESULT_VARIABLE result ERROR_VARIABLE printed OUTPUT_QUIET)
string(STRIP "${printed}" printed)
set(expected "brasklin-sim: no content folder; tried ${PREFIX}/games/content, ${PREFIX}/share/games/brasklin-sim/content (give one with --content-dir)")
if(NOT result EQUAL 1 OR NOT printed STREQUAL expected)
  message(FATAL_ERROR "with no content the installed game exited ${result} and said:\n${printed}\nnot:\n${expected}")
endif()
file(REMOVE_RECURSE ${PREFIX})
