# The program's answers to command lines it cannot run: the exit code and the one line it prints.
# Run by ctest as program.command_line. Arguments: -DPROGRAM=... -DVERSION=...
# expect(CODE REGEX ARGS...): the program run with ARGS exits with CODE and prints one line matching REGEX.
function(expect code regex)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" printed)
  if(NOT result EQUAL code OR NOT printed MATCHES "^${regex}$")
    message(SEND_ERROR "brasklin-sim ${ARGN}: exit ${result}, printed:\n${printed}\nexpected exit ${code} and: ${regex}")
  endif()
endfunction()

expect(0 "brasklin-sim ${VERSION}" --version)
expect(2 "brasklin-sim: --monkey needs --headless" --monkey 10)
expect(2 "brasklin-sim: --screenshot needs a window: it works in the desktop build, without --headless"
       --headless --screenshot shot.png)
expect(2 "brasklin-sim: --window needs a window: it works in the desktop build, without --headless"
       --headless --window 1920x1080)
set(range "expects a whole number from 0 to 100000000 \\(see --help\\)")
expect(2 "brasklin-sim: --frames: ${range}" --headless --frames -3)
expect(2 "brasklin-sim: --frames: ${range}"
       --headless --frames 1000000000000000000000000000000000000000000000000000000000000000000000000000000)
expect(2 "brasklin-sim: --frames: ${range}" --headless --frames 100000001)
expect(2 "brasklin-sim: --monkey: ${range}" --headless --monkey -1)
expect(1 "brasklin-sim: no content folder; tried ${PROGRAM}-no-such-content \\(give one with --content-dir\\)"
       --headless --frames 1 --content-dir ${PROGRAM}-no-such-content)
