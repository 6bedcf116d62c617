# The tests' role password is no part of what is shipped: the host, the
# server tool, the plug-in and their libraries never carry it.
# -DFILES=<file|file...> -DSECRET=<text>
string(REPLACE "|" ";" FILES "${FILES}")
foreach(f IN LISTS FILES)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "missing ${f}")
  endif()
  file(STRINGS ${f} hits REGEX "${SECRET}")
  if(hits)
    message(SEND_ERROR "${f} carries the tests' role password")
  endif()
endforeach()
