# cmake -DSRC=FILE -DDST=FILE -P copy_if_missing.cmake
# Copies SRC to DST only when DST does not exist: a file the user has since
# changed (color.ini holds the settings) is never overwritten by a build.
if(NOT EXISTS "${DST}")
  get_filename_component(dir "${DST}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
