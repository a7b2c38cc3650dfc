# Runs SCRIPT in LANE. Wine's cscript can end with 0 after a script error, so the last line must also say "ok".

execute_process(COMMAND scripts/wine "${LANE}" cscript.exe //nologo "${SCRIPT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with ${result}")
elseif(NOT output MATCHES "(^|\n)ok[\r\n]*$")
  message(FATAL_ERROR "${SCRIPT} stopped before printing \"ok\"")
endif()
