# Writes the man page of the game from its own --help (run at install time, so `cpack` always
# packs the page of the binary it packs). help2man reads the flags; the defaults that depend on
# the building machine (its repository's assets, its user's home) are replaced by the
# installed ones; scopeforge.h2m adds what --help does not say. Arguments: -DBINARY= -DOUT= -DVERSION= -DBUILD_ASSETS= -DNAME_LINE=
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(FATAL_ERROR "help2man is needed for the man page (bash tools/install-deps.sh installs it)")
endif()
get_filename_component(outDir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${outDir})
set(raw ${OUT}.raw)
# A home of "~" and no XDG_DATA_HOME make the data folder's default read as the user's.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=~
          ${HELP2MAN} --no-info --section=6 --version-string=${VERSION} --name=${NAME_LINE}
          --include=${CMAKE_CURRENT_LIST_DIR}/scopeforge.h2m
          --output=${raw} ${BINARY}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${BINARY}")
endif()
file(READ ${raw} page)
string(REPLACE "${BUILD_ASSETS}" "/usr/share/scopeforge/assets" page "${page}")
file(WRITE ${OUT} "${page}")
file(REMOVE ${raw})
execute_process(COMMAND gzip -9nf ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUT}")
endif()
