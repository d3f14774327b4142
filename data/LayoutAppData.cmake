# cmake -DSRC=<data/AppData> -DDST=<build/AppData.template> [-DZIP=<zip tool>] [-DGENERATED=<files>]
#       -P LayoutAppData.cmake
#   makes the template afresh from the sources and the generated files
#   ("|" between them, copied to the top of the template); the live data
#   directory build/AppData is made and refreshed from it by
#   tools/appdata/refresh.py.
# A source folder whose name ends in ".zip" (such as "config.zip") becomes a
# ZIP archive of that name holding the folder's content.
file(REMOVE_RECURSE ${DST})
file(MAKE_DIRECTORY ${DST})
file(COPY ${SRC}/ DESTINATION ${DST})
string(REPLACE "|" ";" generated_files "${GENERATED}")
foreach(generated IN LISTS generated_files)
  file(COPY ${generated} DESTINATION ${DST})
endforeach()
file(GLOB_RECURSE placeholders ${DST}/*.gitkeep)
if(placeholders)
  file(REMOVE ${placeholders})
endif()

file(GLOB_RECURSE zip_folders LIST_DIRECTORIES true ${DST}/*.zip)
list(FILTER zip_folders EXCLUDE REGEX "\\.zip/")
foreach(folder IN LISTS zip_folders)
  # The recursive glob also lists folders whose names do not match.
  if(NOT IS_DIRECTORY ${folder} OR NOT folder MATCHES "\\.zip$")
    continue()
  endif()
  if(NOT ZIP)
    message(FATAL_ERROR "The zip tool is missing; run tools/setup/install-deps.sh")
  endif()
  # Stored without extra attributes or folder entries, so the archive does
  # not depend on who built it.
  execute_process(COMMAND ${ZIP} -q -r -X -D ${folder}.packed .
                  WORKING_DIRECTORY ${folder}
                  RESULT_VARIABLE zip_result)
  if(NOT zip_result EQUAL 0)
    message(FATAL_ERROR "Packing ${folder} failed: ${zip_result}")
  endif()
  file(REMOVE_RECURSE ${folder})
  file(RENAME ${folder}.packed ${folder})
endforeach()
