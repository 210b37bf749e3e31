# Makes the Debian package of this build and its debug-symbols package in a folder of its own and
# runs lintian on the package: it must give no error and no warning. Run by ctest as package.lintian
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
# The package itself, not its -dbgsym: CMake 3.25's CPack writes that one's md5sums with the build's
# own paths and gives it no doc folder. A warning fails the test as an error does. The package goes to
# no Debian archive, so its first changelog entry closes no bug of Debian's (an ITP).
list(FILTER packages INCLUDE REGEX "\\.deb$")
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs ${packages}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian found problems in ${packages}")
endif()
file(REMOVE_RECURSE ${OUT})
