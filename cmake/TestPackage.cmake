# Makes the Debian package of this build in a folder of its own and runs lintian on it: the package
# and its debug-symbols package must give no error and no warning. Run by ctest as package.lintian
# when lintian is installed. Arguments: -DBUILD_DIR=... -DOUT=... -DLINTIAN=...
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${out}")
endif()
file(GLOB packages ${OUT}/*.deb ${OUT}/*.ddeb)
list(LENGTH packages count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected the package and its -dbgsym package, made: ${packages}")
endif()
# --fail-on warning: a warning fails the test as an error does.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian found problems in ${packages}")
endif()
file(REMOVE_RECURSE ${OUT})
