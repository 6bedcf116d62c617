# Creates the demo server folder FOLDER with SERVER unless it holds one already.
if(NOT EXISTS "${FOLDER}/zovek_pcp.db")
  file(REMOVE_RECURSE "${FOLDER}")
  execute_process(COMMAND "${SERVER}" create "${FOLDER}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zovek-server create ${FOLDER} failed")
  endif()
endif()
