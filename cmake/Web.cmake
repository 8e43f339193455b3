# The browser build (em++ from Debian's emscripten). Header-only libraries come from the host's packages,
# copied into the build so the host's own /usr/include (with host-only headers) never joins the path.
set(WEB_STAGED_INCLUDE ${CMAKE_BINARY_DIR}/staged-include)
foreach(header glm/glm.hpp stb/stb_truetype.h stb/stb_image_write.h CLI/CLI.hpp)
  get_filename_component(folder ${header} DIRECTORY)
  find_path(WEB_${folder}_ROOT ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT WEB_${folder}_ROOT)
    message(FATAL_ERROR "the web build needs ${header} (Debian: libglm-dev libstb-dev libcli11-dev)")
  endif()
  if(NOT EXISTS ${WEB_STAGED_INCLUDE}/${folder})
    file(COPY ${WEB_${folder}_ROOT}/${folder} DESTINATION ${WEB_STAGED_INCLUDE})
  endif()
endforeach()
# Stand-ins for the few standard headers emscripten's libc++ 14 lacks, first on the path.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
include_directories(SYSTEM ${WEB_STAGED_INCLUDE})
find_file(WEB_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT WEB_FONT)
  message(FATAL_ERROR "the web build needs DejaVuSans.ttf (Debian: fonts-dejavu-core)")
endif()
# The game reports bad input by exceptions (a broken save is kept aside, never a crash).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
