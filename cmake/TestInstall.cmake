# Installs the build into a fresh prefix and checks that the installed game finds its own content
# without --content-dir: it plays headless, and a catalogue removed from the installed content (not
# the source tree's) makes its content check fail. Run by ctest as program.installed.
# Arguments: -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/brasklin-sim share/applications/brasklin-sim.desktop
             share/icons/hicolor/scalable/apps/brasklin-sim.svg share/brasklin-sim/content/catalogue.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/brasklin-sim --headless --frames 5 --data-dir ${PREFIX}/data
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game did not run: ${result}")
endif()
file(REMOVE ${PREFIX}/share/brasklin-sim/content/catalogue.json)
execute_process(COMMAND ${PREFIX}/bin/brasklin-sim --check-content RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the installed game read a content folder other than its own")
endif()
file(REMOVE_RECURSE ${PREFIX})
