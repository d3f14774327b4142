# cmake -DSRC=<data/AppData> -DDST=<build/AppData.template> -DLIVE=<build/AppData> -P LayoutAppData.cmake
# The template is always made afresh from the sources; the live data directory
# beside the program is made from it only when it does not exist, because the
# machine keeps its state (EEPROM, stored objects) between runs.
file(REMOVE_RECURSE ${DST})
file(MAKE_DIRECTORY ${DST})
file(COPY ${SRC}/ DESTINATION ${DST})
file(GLOB_RECURSE placeholders ${DST}/*.gitkeep)
if(placeholders)
  file(REMOVE ${placeholders})
endif()
if(LIVE AND NOT EXISTS ${LIVE})
  file(COPY ${DST}/ DESTINATION ${LIVE})
endif()
